// Fuzzes LoadProject. Each input is loaded as it is, which mostly exercises the length check,
// and again reshaped to the exact length of a file of 0..3 rectangles (ProjectFileShape.h),
// which reaches the checks of the contents. A load must either succeed and encode back to
// the same bytes, or be refused and leave the workspace as it was.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "ProjectFileShape.h"
#include "document/ProjectFile.h"

namespace {

using namespace korvi;

/// What encoding a loaded image must give: the image itself, less the entries it marks
/// deleted (they load as deleted slots, and saving drops deleted slots).
std::vector<std::uint8_t> ExpectedEncoding(std::span<const std::uint8_t> image) {
    const std::size_t n = image[0] | (image[1] << 8);
    std::vector<std::uint8_t> out(image.begin(), image.begin() + kProjectHeaderBytes);
    std::size_t live = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto entry = image.begin() + static_cast<std::ptrdiff_t>(kProjectHeaderBytes + i * kProjectEntryBytes);
        if (entry[0] != 0) continue;
        out.insert(out.end(), entry, entry + kProjectEntryBytes);
        ++live;
    }
    out.insert(out.end(), image.end() - kProjectFixedBytes, image.end());
    out[0] = static_cast<std::uint8_t>(live & 0xFF);
    out[1] = static_cast<std::uint8_t>(live >> 8);
    return out;
}

void LoadAndCheck(std::span<const std::uint8_t> bytes) {
    // One workspace for the whole run: a load must not depend on what it held before.
    static const auto workspace = std::make_unique<TempField>();
    static MaterialCatalogue catalogue = MaterialCatalogue::Default();
    const int countBefore = workspace->Rects.Count;
    const std::vector<std::uint8_t> before = EncodeProject(*workspace, catalogue);

    if (!LoadProject(bytes, *workspace, catalogue).empty()) {
        if (workspace->Rects.Count != countBefore || EncodeProject(*workspace, catalogue) != before) std::abort();
        return;
    }
    if (EncodeProject(*workspace, catalogue) != ExpectedEncoding(bytes)) std::abort();
    if (workspace->ShowColourMap != (workspace->Computed != 0 ? 1 : 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    LoadAndCheck(input);
    LoadAndCheck(fuzz::Reshape(input));
    return 0;
}
