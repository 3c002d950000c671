#include "solver/Palette.h"

#include "solver/Capacities.h"

namespace korvi {

std::vector<Colour> MakeTemperaturePalette() {
    std::vector<Colour> p(kPaletteColours + 1, 0);
    for (int i = 0; i < kPaletteColours; ++i) {
        Colour c;
        if (i < 176) {
            c = Rgb(176 - i, 0, 255);          // purple to blue
        } else if (i < 432) {
            c = Rgb(0, i - 176, 255);          // blue to cyan
        } else if (i < 688) {
            c = Rgb(0, 255, 255 - (i - 432));  // cyan to green
        } else if (i < 944) {
            c = Rgb(i - 688, 255, 0);          // green to yellow
        } else {
            c = Rgb(255, 255 - (i - 944), 0);  // yellow to red
        }
        p[static_cast<std::size_t>(i)] = c;
    }
    return p;
}

}  // namespace korvi
