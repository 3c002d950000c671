// The convergence test and MakeBoundaryTemp read the same side faces, each in its own units and
// precision: on a field part way through the iteration of a shipped example, the face values of
// the plain test (float, metres), of the precise test (double) and of the results (float,
// millimetres) agree to rounding, on every kind of side.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/ScriptedUiServices.h"
#include "results/BoundaryTemp.h"
#include "solver/ConvergenceTest.h"
#include "solver/RecordPlace.h"
#include "solver/SectionCellMesh.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

std::vector<std::string> SolvedExamples() {
    std::vector<std::string> files;
    for (const char* folder : {"", "/validation"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(KORVI_EXAMPLES_DIR) + folder)) {
            if (entry.path().extension() == ".kvd") files.push_back(entry.path().string());
        }
    }
    return files;
}

/// The face values (not the end values) of every side of every placed record, in block order.
std::vector<float> FaceValues(const TempField& ws) {
    std::vector<float> faces;
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const std::optional<RecordPlace> place = FindRecordPlace(ws, k);
        if (!place) continue;
        for (int side = Left; side <= Top; ++side) {
            const int start = place->Block.SegmentStart(side);
            for (int m = 1; m <= place->Block.Cells(side); ++m)
                faces.push_back(ws.BoundaryTemp[static_cast<std::size_t>(start + m)]);
        }
    }
    return faces;
}

class SideFaceAgreement : public ::testing::TestWithParam<std::string> {};

TEST_P(SideFaceAgreement, TheTestsAndTheResultsGiveTheSameFaces) {
    auto ws = test::NewWorkspace();
    ASSERT_EQ(test::LoadSection(GetParam(), *ws), "");
    ScriptedUiServices ui;
    ASSERT_EQ(test::PrepareSweeps(*ws, ui), "");
    ASSERT_GT(test::IterateUntilSettled(*ws, ui, 0.0f, 50), 0);

    ConvergenceTest plain;
    ASSERT_EQ(plain.Prepare(*ws, ui, SectionNodeNetwork(*ws)), 1);
    plain.Check(*ws, ws->TField1.data());
    const std::vector<float> plainFaces = FaceValues(*ws);

    const std::size_t nodes = static_cast<std::size_t>(ws->COLUMS) * static_cast<std::size_t>(ws->ROWS);
    const std::vector<double> field(ws->TField1.begin(), ws->TField1.begin() + static_cast<std::ptrdiff_t>(nodes));
    BasicConvergenceTest<double> precise;
    ASSERT_EQ(precise.Prepare(*ws, ui, SectionNodeNetwork(*ws)), 1);
    precise.Check(*ws, field.data());
    const std::vector<float> preciseFaces = FaceValues(*ws);

    ASSERT_EQ(MakeBoundaryTemp(*ws, ui), 1);
    const std::vector<float> resultFaces = FaceValues(*ws);

    ASSERT_FALSE(resultFaces.empty());
    ASSERT_EQ(plainFaces.size(), resultFaces.size());
    ASSERT_EQ(preciseFaces.size(), resultFaces.size());
    for (std::size_t f = 0; f < resultFaces.size(); ++f) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(std::isfinite(resultFaces[f]));
        const float tolerance = 1e-5f * (1.0f + std::fabs(resultFaces[f]));
        EXPECT_NEAR(plainFaces[f], resultFaces[f], tolerance);
        EXPECT_NEAR(preciseFaces[f], resultFaces[f], tolerance);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, SideFaceAgreement, ::testing::ValuesIn(SolvedExamples()), [](const auto& info) {
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
}  // namespace korvi
