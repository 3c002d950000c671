// Fuzzes korvi-cli's import: any text is parsed and read into a section as `import` does.
// A refusal must come as a message (never a crash, an exception or a hang on deep nesting);
// an accepted description must make a project file that the loader opens again and that
// encodes back to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "cli/SectionImport.h"
#include "document/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvi;
    auto workspace = std::make_unique<TempField>();
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    if (!ImportSection(std::span<const std::uint8_t>(data, size), *workspace, catalogue).empty()) return 0;

    const std::vector<std::uint8_t> image = EncodeProject(*workspace, catalogue);
    auto loaded = std::make_unique<TempField>();
    MaterialCatalogue loadedCatalogue = MaterialCatalogue::Default();
    if (!LoadProject(image, *loaded, loadedCatalogue).empty()) std::abort();
    if (EncodeProject(*loaded, loadedCatalogue) != image) std::abort();
    return 0;
}
