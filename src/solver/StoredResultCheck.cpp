#include "solver/StoredResultCheck.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ConsoleUiServices.h"
#include "platform/Format.h"
#include "solver/BoundaryBlock.h"
#include "solver/Calculate.h"
#include "solver/ConvergenceTest.h"
#include "solver/InitialField.h"
#include "solver/NodeOwner.h"
#include "solver/SectionCellMesh.h"
#include "solver/StoredMesh.h"

namespace korvi {
namespace {

/// Why the preparing steps refuse the section: the step's own message, or its failure text.
std::string PreparationProblem(const ConsoleUiServices& ui, const char* failure) {
    return ui.Messages().empty() ? std::string(failure) : ui.Messages().front();
}

/// Whether the stored mesh is the one the preparing steps made again in fresh.
bool SameMesh(const TempField& stored, const TempField& fresh) {
    if (stored.COLUMS != fresh.COLUMS || stored.ROWS != fresh.ROWS) return false;
    for (int c = 0; c < stored.COLUMS; ++c)
        if (stored.XX[static_cast<std::size_t>(c)] != fresh.XX[static_cast<std::size_t>(c)]) return false;
    for (int r = 0; r < stored.ROWS; ++r)
        if (stored.YY[static_cast<std::size_t>(r)] != fresh.YY[static_cast<std::size_t>(r)]) return false;
    return true;
}

/// Why the stored field does not belong to the table, or an empty text: a node inside a live
/// rectangle holds the mark of the nodes outside them, or one outside holds a temperature (a
/// rectangle added or removed where the mesh lines stay the same).
std::string FieldOutsideItsTable(const TempField& ws) {
    for (int col = 0; col < ws.COLUMS; ++col) {
        for (int row = 0; row < ws.ROWS; ++row) {
            const float x = ws.XX[static_cast<std::size_t>(col)], y = ws.YY[static_cast<std::size_t>(row)];
            const bool inside = NodeOwner(ws.Rects, x, y) >= 0;
            const bool marked = ws.TField1[static_cast<std::size_t>(col * ws.ROWS + row)] == kOutsideTemperature;
            if (inside == marked) {
                return Format("保存的温度场与矩形表不符：节点 (%g, %g) mm %s", static_cast<double>(x),
                              static_cast<double>(y), inside ? "在矩形内却没有温度" : "不在任何矩形内却有温度");
            }
        }
    }
    return {};
}

/// The first of count values from that is not a finite number, or −1.
template <std::size_t N>
int FirstNonFinite(const std::array<float, N>& values, std::size_t count) {
    for (std::size_t k = 0; k < count && k < N; ++k)
        if (!std::isfinite(values[k])) return static_cast<int>(k);
    return -1;
}

/// Why the stored numbers cannot be read, or an empty text: the node field, the boundary
/// values of every record's block and the per-side results of the table's records.
std::string NonFiniteStoredValue(const TempField& ws) {
    const auto nodes = static_cast<std::size_t>(ws.COLUMS) * static_cast<std::size_t>(ws.ROWS);
    if (const int n = FirstNonFinite(ws.TField1, nodes); n >= 0)
        return Format("保存的温度场第 %d 个节点的值 %g 不是有限数", n, static_cast<double>(ws.TField1[static_cast<std::size_t>(n)]));
    std::size_t blocks = 0;
    for (int k = 0; k < ws.Rects.Count; ++k) blocks += static_cast<std::size_t>(BoundaryBlockSize(ws.Rects.Item(k)).value_or(0));
    if (const int n = FirstNonFinite(ws.BoundaryTemp, blocks); n >= 0)
        return Format("保存的边界温度第 %d 个值 %g 不是有限数", n, static_cast<double>(ws.BoundaryTemp[static_cast<std::size_t>(n)]));
    const std::size_t sides = 4 * static_cast<std::size_t>(ws.Rects.Count);
    for (const auto* values : {&ws.SideFluxDensity, &ws.SideHeatFlow, &ws.SidePercent, &ws.SideMeanTemp,
                               &ws.SideMaxTemp, &ws.SideMinTemp}) {
        if (const int n = FirstNonFinite(*values, sides); n >= 0)
            return Format("保存的第 %d 个矩形%s边界的热流或温度结果不是有限数", n / 4,
                          std::array{"左", "下", "右", "上"}[static_cast<std::size_t>(n % 4)]);
    }
    if (!std::isfinite(ws.TotalInflow) || !std::isfinite(ws.TotalOutflow)) return "保存的总流入或总流出热流不是有限数";
    return {};
}

}  // namespace

std::string StoredResultCheck::CapWarning() const {
    return Format("保存的温度场未达到计算结束条件：最大热流残差 %.7f W/(m*m)（第 %d 个矩形）大于允许差值 %.7f，"
                  "计算曾在迭代次数上限处停止 ！",
                  LargestResidual, LargestAt, static_cast<double>(TempField().Tolerance));
}

StoredResultCheck CheckStoredResult(const TempField& ws) {
    StoredResultCheck check;
    if (ws.Computed != 1) {
        check.Problem = "文件中没有计算结果";
        return check;
    }
    // The steps rebuild the mesh, the line information and the coefficients: on a copy, so that
    // the stored mesh can be compared with the fresh one and the caller's workspace stays as it is.
    auto fresh = std::make_unique<TempField>(ws);
    ConsoleUiServices ui;
    if (const char* failure = PrepareCalculation(*fresh, ui, [](const char*) {})) {
        check.Problem = PreparationProblem(ui, failure);
        return check;
    }
    if (!SameMesh(ws, *fresh)) {
        check.Problem = Format("保存的网格（%d 列 × %d 行）与矩形表给出的网格（%d 列 × %d 行）不符，矩形在计算后改动过",
                               ws.COLUMS, ws.ROWS, fresh->COLUMS, fresh->ROWS);
        return check;
    }
    for (std::string problem : {NonFiniteStoredValue(ws), FieldOutsideItsTable(ws)}) {
        if (!problem.empty()) {
            check.Problem = std::move(problem);
            return check;
        }
    }

    // The stored field, tested as the calculation tests its working field.
    const auto nodes = static_cast<std::ptrdiff_t>(ws.COLUMS) * ws.ROWS;
    const std::vector<double> field(ws.TField1.begin(), ws.TField1.begin() + nodes);
    fresh->Tolerance = TempField().Tolerance;
    BasicConvergenceTest<double> test;
    if (!test.Prepare(*fresh, ui, SectionNodeNetwork(*fresh))) {
        check.Problem = ui.Messages().empty() ? "数组 BoundaryTemp 越界" : ui.Messages().back();
        return check;
    }
    test.Check(*fresh, field.data());
    check.LargestResidual = test.LargestResidual();
    check.LargestAt = test.LargestAt();
    check.StoppedAtCap = !(check.LargestResidual <= fresh->Tolerance + test.StorageRounding(*fresh, field.data()));
    return check;
}

}  // namespace korvi
