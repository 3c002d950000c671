/*
 * Builds the default materials and their colours. Names are written here in UTF-8 and stored as
 * GBK through Utf8ToGbk and StoreField.
 */
#include "model/MaterialCatalogue.h"

#include <cstring>

#include "model/GbkText.h"

namespace korvi {

MaterialCatalogue MaterialCatalogue::Default() {
    struct Entry {
        const char* name;  // UTF-8, padded with blanks to 14 bytes once in GBK
        float conductivity;
        float density;
    };
    static const Entry kEntries[kLastMaterial] = {
        {"钢筋混凝土    ", 1.74f, 2500.0f}, {"混凝土空心砌块", 0.95f, 800.0f},
        {"加气混凝土    ", 0.25f, 600.0f},  {"聚苯板        ", 0.04f, 16.0f},
        {"水泥砂浆      ", 0.93f, 1800.0f}, {"保温砂浆      ", 0.29f, 800.0f},
        {"??            ", 1.0f, 0.0f},
    };
    MaterialCatalogue c;
    // Entry 0 gets its zeros here, since the loop below fills only entries 1 to 7.
    std::memset(&c, 0, sizeof c);
    for (int i = 0; i < kLastMaterial; ++i) {
        // Row i describes material i + 1, so reordering the rows renumbers the materials.
        StoreField(c.Names[i + 1], kCatalogueNameBytes, Utf8ToGbk(kEntries[i].name));
        c.Conductivity[i + 1] = kEntries[i].conductivity;
        c.Density[i + 1] = kEntries[i].density;
    }
    return c;
}

MaterialColourTable DefaultMaterialColours() {
    // Indexed by material number, with the outline colour first.
    return {Rgb(0, 0, 0),     Rgb(0, 0, 255),   Rgb(0, 255, 0),     Rgb(255, 0, 0),
            Rgb(255, 255, 100), Rgb(155, 0, 100), Rgb(128, 128, 128), Rgb(100, 8, 8)};
}

}  // namespace korvi
