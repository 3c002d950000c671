/*
 * Maps condition texts to kinds and side numbers to names, searching decoded characters rather
 * than raw bytes.
 */
#include "model/BoundaryKind.h"

#include "model/GbkText.h"

namespace korvi {

BoundaryKind KindFromText(const char* gbk, int width) {
    const std::u32string text = GbkToCodePoints(FieldBytes(gbk, width));
    if (text.find(U'内') != std::u32string::npos) return Internal;
    if (text.find(U'一') != std::u32string::npos) return FirstKind;
    if (text.find(U'二') != std::u32string::npos) return SecondKind;
    if (text.find(U'三') != std::u32string::npos) return ThirdKind;
    return Undefined;
}

const char* SideName(int side) {
    // Ordered by the Side numbers; side must be 0 to 3, as it is not checked.
    static const char* const kSideNames[4] = {"left", "bottom", "right", "top"};
    return kSideNames[side];
}

}  // namespace korvi
