#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "document/ProjectFile.h"

namespace korvi {
namespace {

struct BenchSection {
    const char* file;
    int rectangles;
};

void PrintTo(const BenchSection& c, std::ostream* os) { *os << c.file; }

class ProjectFileBenchSections : public ::testing::TestWithParam<BenchSection> {};

TEST_P(ProjectFileBenchSections, LoadAndEncodeBackToTheSameBytes) {
    const std::filesystem::path path = std::filesystem::path(KORVI_BENCH_SECTIONS_DIR) / GetParam().file;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not there";

    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(ReadProjectFile(path.string(), bytes), "");
    auto workspace = std::make_unique<TempField>();
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    ASSERT_EQ(LoadProject(bytes, *workspace, catalogue), "");

    EXPECT_EQ(workspace->Rects.Count, GetParam().rectangles);
    EXPECT_EQ(workspace->Rects.LiveCount(), GetParam().rectangles);
    EXPECT_EQ(EncodeProject(*workspace, catalogue), bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, ProjectFileBenchSections,
                         ::testing::Values(BenchSection{"column-65k.kvd", 6}, BenchSection{"metal-profile.kvd", 30},
                                           BenchSection{"masonry-slab-100k.kvd", 12}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace korvi
