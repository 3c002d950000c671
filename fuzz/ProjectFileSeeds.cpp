// Writes the seed corpus of fuzz_project_file into the folder given as the only argument:
// valid project files of 0, 1 and 2 rectangles, the last one carrying a small result, each
// also in the compact form the fuzz target reshapes into the whole file.

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ProjectFileShape.h"
#include "document/ProjectFile.h"
#include "platform/FileWriting.h"
#include "model/BoundaryKind.h"

namespace {

using namespace korvi;

void AddRectangle(TempField& w, float x1, float y1, float x2, float y2, int material) {
    RectItem& r = w.Rects.Item(w.Rects.AppendSlot());
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
    r.NX = 2;
    r.NY = 3;
    r.Material = static_cast<std::int8_t>(material);
    r.Conductivity = 1.74f;
    r.Kind[0] = ThirdKind;
    r.Alpha[0] = 8.7f;
    r.Temp[0] = 20.0f;
}

bool WriteOne(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string message = WriteFileReplacing(path, bytes);
    if (message.empty()) return true;
    std::fprintf(stderr, "%s\n", message.c_str());
    return false;
}

/// The first values of TField1 are all a seed's middle holds.
constexpr std::size_t kKeptMiddleBytes = 64;

bool Write(const std::string& folder, const char* name, const TempField& w) {
    const std::vector<std::uint8_t> image = EncodeProject(w, MaterialCatalogue::Default());
    return WriteOne(folder + "/" + name + ".kvd", image) &&
           WriteOne(folder + "/" + name + "-compact.bin", fuzz::Compact(image, kKeptMiddleBytes));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    auto w = std::make_unique<TempField>();
    bool ok = Write(folder, "empty", *w);

    AddRectangle(*w, 0.0f, 0.0f, 200.0f, 300.0f, 1);
    ok = Write(folder, "one-rectangle", *w) && ok;

    AddRectangle(*w, 200.0f, 0.0f, 300.0f, 300.0f, 4);
    w->Computed = 1;
    w->COLUMS = 4;
    w->ROWS = 3;
    w->XMax = 300.0f;
    w->YMax = 300.0f;
    for (int k = 0; k < w->COLUMS * w->ROWS; ++k) w->TField1[static_cast<std::size_t>(k)] = 10.0f + static_cast<float>(k);
    w->SavedScale = 2.0f;
    ok = Write(folder, "two-rectangles", *w) && ok;
    return ok ? 0 : 1;
}
