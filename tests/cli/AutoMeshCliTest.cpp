/*
 * Runs korvi-cli with --auto on the shipped wall corner and checks that the calculation mesh is
 * reported beside the user's mesh while the stored result stays the one of the user's mesh. The
 * solve test reads the example directly; the analyses need a result, so their test first solves
 * the corner without --auto and hands that file on. Text output is searched for its mesh lines,
 * JSON output is parsed for figures. A last test covers --target arguments that must end with
 * status 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/JsonFloat.h"
#include "cli/CliTestFiles.h"

namespace korvi::testing {
namespace {

TEST(KorviCliAuto, SolveAutoStoresTheUserMeshResultAsWithoutItAndReportsBothMeshes) {
    // Two suffixes keep the results apart, since the files are compared byte for byte below.
    const std::string plain = WorkPath(".plain.kvd"), automatic = WorkPath(".auto.kvd");
    const std::string corner = Quoted(ExamplePath("wall-corner.kvd"));
    ASSERT_EQ(RunProgram("solve --quiet " + corner + " -o " + Quoted(plain)).Status, 0);
    const RunResult run = RunProgram("solve --quiet --auto " + corner + " -o " + Quoted(automatic));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadText(automatic), ReadText(plain));  // the figures of the calculation mesh are never stored
    EXPECT_NE(run.Out.find("Mesh: user mesh, 60 x 60 nodes\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("Mesh: calculation mesh, "), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("target reached"), std::string::npos) << run.Out;
    EXPECT_NE(RunProgram("info " + Quoted(automatic)).Out.find("Computed: 1"), std::string::npos);

    const RunResult json = RunProgram("solve --json --auto --target 0.05 " + corner);
    ASSERT_EQ(json.Status, 0) << json.Err;
    const Json report = Json::parse(json.Out);
    EXPECT_EQ(report.at("mesh").at("kind"), "user");
    const Json& mesh = report.at("calculationMesh");
    EXPECT_EQ(mesh.at("end"), "reached");
    EXPECT_DOUBLE_EQ(mesh.at("targetPercent").get<double>(), 0.05);
    // The target is a percentage and the estimate a ratio: 0.05 / 100 = 0.0005.
    EXPECT_LE(mesh.at("estimatedRelativeErrorOfQ").get<double>(), 0.0005);
    // The room corner: 1.65 K warmer on the user's 20 mm cells.
    EXPECT_NEAR(mesh.at("thetaSiMin").at("value").get<double>(), 13.75, 0.05);
    EXPECT_GE(mesh.at("passes").size(), 3u);
}

TEST(KorviCliAuto, TheAnalysesReportTheCalculationMeshBesideTheUserMesh) {
    const std::string solved = WorkPath(".kvd");
    ASSERT_EQ(RunProgram("solve --quiet " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(solved)).Status, 0);
    const RunResult psi = RunProgram("psi --json --auto " + Quoted(solved));
    ASSERT_EQ(psi.Status, 0) << psi.Err;
    const Json a = Json::parse(psi.Out);
    EXPECT_EQ(a.at("mesh").at("kind"), "user");
    const Json& mesh = a.at("calculationMesh");
    // All four marked sides face the outside air: their flow is the whole flow, which balances
    // the inflow to the residual the passes are solved to.
    EXPECT_NEAR(mesh.at("markedQ").get<double>(), mesh.at("Q").get<double>(), 1e-6 * mesh.at("Q").get<double>());
    EXPECT_GT(mesh.at("estimatedErrorOfPsi").get<double>(), 0);
    // The factor follows the lowest surface temperature. With airs at −10 and 20 °C, 13.75 °C
    // gives 23.75 / 30 = 0.79, and the user mesh's 15.40 °C gives 25.40 / 30 = 0.85.
    EXPECT_LT(mesh.at("fRsi").get<double>(), a.at("InnerSurface").at("FRsi").get<double>());
    for (const char* command : {"summary", "dewpoint"}) {
        const RunResult r = RunProgram(std::string(command) + " --auto " + Quoted(solved));
        ASSERT_EQ(r.Status, 0) << command << ": " << r.Err;
        // One search string spans both lines, so the calculation mesh must come directly after the
        // user mesh.
        EXPECT_NE(r.Out.find("Mesh: user mesh, 60 x 60 nodes\nMesh: calculation mesh, "), std::string::npos) << r.Out;
    }
    const RunResult points = RunProgram("points --auto " + Quoted(solved) + " --x0 400 --dx 1 --nx 1 --y0 400 --dy 1 --ny 1");
    ASSERT_EQ(points.Status, 0) << points.Err;
    EXPECT_NE(points.Out.find("Mesh: calculation mesh, "), std::string::npos) << points.Out;
}

TEST(KorviCliAuto, ATargetNeedsAutoAndAPercentageInRange) {
    const std::string corner = Quoted(ExamplePath("wall-corner.kvd"));
    // In order: --target without --auto, a percentage too large, a word instead of a number, and
    // an analysis without --auto. The message has to name the option.
    for (const std::string& args : {"solve --target 0.1 " + corner, "solve --auto --target 20 " + corner,
                                    "solve --auto --target x " + corner, "psi --target 0.1 " + corner}) {
        const RunResult r = RunProgram(args);
        EXPECT_EQ(r.Status, 2) << args;
        EXPECT_NE(r.Err.find("--target"), std::string::npos) << r.Err;
    }
}

}  // namespace
}  // namespace korvi::testing
