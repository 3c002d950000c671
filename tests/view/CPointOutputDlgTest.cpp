/*
 * Drives the point-output dialog as a plain object, with no window. The tests write the m_ fields
 * directly, then call OnEditChange to correct a count, Validate to get the refusal text, or Grid
 * to turn the texts into numbers. An empty string from Validate means the input is accepted.
 */
#include <gtest/gtest.h>

#include "view/CPointOutputDlg.h"

namespace korvi {
namespace {

TEST(CPointOutputDlg, OpensWithTheDefaultTexts) {
    const CPointOutputDlg d;
    EXPECT_EQ(d.m_X0, "0");
    EXPECT_EQ(d.m_DX, "0");
    EXPECT_EQ(d.m_Nx, 1);
    EXPECT_EQ(d.m_Y0, "0");
    EXPECT_EQ(d.m_DY, "0");
    EXPECT_EQ(d.m_Ny, 1);
    EXPECT_EQ(d.Validate(), "");
}

TEST(CPointOutputDlg, ACountBelowOneTurnsIntoOneWhileTyping) {
    CPointOutputDlg d;
    // Row {5, -1} keeps its -1 through the first call and becomes 1 only at the second.
    const int typed[][2] = {{0, 3}, {-7, 0}, {5, -1}, {2, 9}};
    for (const auto& t : typed) {
        d.m_Nx = t[0];
        d.m_Ny = t[1];
        d.OnEditChange(CPointOutputDlg::kNxId);
        EXPECT_EQ(d.m_Nx, t[0] < 1 ? 1 : t[0]);
        EXPECT_EQ(d.m_Ny, t[1]) << "only the count edited is corrected";
        d.OnEditChange(CPointOutputDlg::kNyId);
        EXPECT_EQ(d.m_Ny, t[1] < 1 ? 1 : t[1]);
    }
}

TEST(CPointOutputDlg, CoordinatesAreReadByTheirLeadingNumber) {
    CPointOutputDlg d;
    d.m_X0 = " -12.5mm";
    d.m_DX = "abc";
    d.m_Y0 = "nan";
    d.m_DY = "inf";
    d.m_Nx = 3;
    d.m_Ny = 2;
    ASSERT_EQ(d.Validate(), "");
    const PointGrid g = d.Grid();
    EXPECT_EQ(g.X0, -12.5f);
    EXPECT_EQ(g.DX, 0.0f);  // no number: 0, as typed text without one gives
    EXPECT_EQ(g.Y0, 0.0f);  // never a NaN or an infinity
    EXPECT_EQ(g.DY, 0.0f);
    EXPECT_EQ(g.Nx, 3);
    EXPECT_EQ(g.Ny, 2);
}

struct Refusal {
    const char* name;
    const char* x0;
    int nx, ny;
    const char* message;
};

// GoogleTest finds this overload through the namespace of Refusal and prints the case name instead
// of raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class CPointOutputDlgRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CPointOutputDlgRefusal, KeepsTheDialogOpenWithAMessage) {
    const Refusal& r = GetParam();
    CPointOutputDlg d;
    d.m_X0 = r.x0;
    d.m_Nx = r.nx;
    d.m_Ny = r.ny;
    EXPECT_EQ(d.Validate(), r.message);
}

// 1e39 fits a double but exceeds the largest float, about 3.4e38; 1e999 exceeds both. In the last
// case each count is within 1000, and only the product, 101000, is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CPointOutputDlgRefusal,
    ::testing::Values(Refusal{"beyond_a_double", "1e999", 1, 1, "X0 的数值太大 ！"},
                      Refusal{"beyond_a_float", "1e39", 1, 1, "X0 的数值太大 ！"},
                      Refusal{"too_many_across", "0", 1001, 1, "请输入一个介于 1 和 1000 之间的整数。"},
                      Refusal{"too_many_up", "0", 1, 1001, "请输入一个介于 1 和 1000 之间的整数。"},
                      Refusal{"no_points", "0", 0, 1, "请输入一个介于 1 和 1000 之间的整数。"},
                      Refusal{"too_many_in_all", "0", 1000, 101, "点数太多：Nx×Ny 不能超过 100000 ！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CPointOutputDlg, TheLargestGridIsAccepted) {
    CPointOutputDlg d;
    // 1000 × 100 is exactly 100000, so both limits are inclusive.
    d.m_Nx = 1000;
    d.m_Ny = 100;
    EXPECT_EQ(d.Validate(), "");
}

}  // namespace
}  // namespace korvi
