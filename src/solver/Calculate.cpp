#include "solver/Calculate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "solver/BoundaryCheck.h"
#include "solver/ConvergenceTest.h"
#include "solver/CoordinatesCheck.h"
#include "solver/DirectSolve.h"
#include "solver/FinestCellCheck.h"
#include "solver/GeometricCheck.h"
#include "solver/InitialField.h"
#include "solver/MakeCoefficientArray.h"
#include "solver/MakeColumnMatrix.h"
#include "solver/MakeH_InforArray.h"
#include "solver/MakeRowMatrix.h"
#include "solver/MakeV_InforArray.h"
#include "solver/NodeEquationSolve.h"
#include "solver/ProgressLine.h"
#include "solver/SweepPlan.h"

namespace korvi {
namespace {

/// One preparing step with the text drawn before it and the failure text shown after it fails.
struct Step {
    const char* text;
    int (*run)(TempField&, UiServices&);
    const char* failure;
};

int RunGeometricCheck(TempField& ws, UiServices& ui) { return GeometricCheck(ws, ui); }
int RunBoundaryValuesCheck(TempField& ws, UiServices& ui) { return BoundaryValuesCheck(ws, ui); }
int RunBoundaryCheck(TempField& ws, UiServices& ui) { return BoundaryCheck(ws, ui); }
/// Cells too fine for the mesh to tell apart are refused before the mesh is built.
int RunCoordinatesCheck(TempField& ws, UiServices& ui) { return FinestCellCheck(ws, ui) && CoordinatesCheck(ws, ui); }

const Step kSteps[] = {
    {" 检查各个矩形的几何条件 ", RunGeometricCheck, "GeomatricCheck Fail"},
    {" 检查各矩形的边界条件   ", RunBoundaryValuesCheck, "BoundaryCheck Fail"},
    {" 检查坐标\u3000\u3000\u3000\u3000\u3000\u3000\u3000 ", RunCoordinatesCheck, "CoordinatesCheck Fail"},
    {" 检查各矩形的边界条件   ", RunBoundaryCheck, "BoundaryCheck Fail"},
    {" 生成纵向逐线迭代的信息 ", MakeV_InforArray, "V_InforArray Fail"},
    {" 生成横向逐线迭代的信息 ", MakeH_InforArray, "H_InforArray Fail"},
    {" 生成系数矩阵               ", MakeCoefficientArray, "CoefficientArray Fail"},
};

/// Restores the text colour and the cursor however the calculation ends.
class DrawingStateGuard {
public:
    DrawingStateGuard(Canvas& dc, UiServices& ui) : dc_(dc), ui_(ui), colour_(dc.SetTextColour(kRed)) {
        ui_.SetCursor(CursorShape::Wait);
    }
    ~DrawingStateGuard() {
        dc_.SetTextColour(colour_);
        ui_.SetCursor(CursorShape::Arrow);
    }
    DrawingStateGuard(const DrawingStateGuard&) = delete;
    DrawingStateGuard& operator=(const DrawingStateGuard&) = delete;

private:
    Canvas& dc_;
    UiServices& ui_;
    Colour colour_;
};

/// Builds the column matrices for every column, then the row matrices for every row.
bool MakeLineMatrices(TempField& ws, UiServices& ui, Canvas& dc, CalculationMonitor& monitor) {
    dc.TextOut(10, 10, " 生成列矩阵                 ");
    monitor.Present();
    int counter = 0;
    for (int column = 0; column < ws.COLUMS && counter >= 0; ++column) counter = MakeColumnMatrix(ws, ui, column, counter);
    if (counter < 0) return false;
    dc.TextOut(10, 10, " 生成行矩阵                 ");
    monitor.Present();
    counter = 0;
    for (int row = 0; row < ws.ROWS && counter >= 0; ++row) counter = MakeRowMatrix(ws, ui, row, counter);
    return counter >= 0;
}

/// How an iteration ended.
enum class IterationEnd {
    Converged,
    Capped,     // Repeat reached MaxRepeat above the tolerance
    Failed,     // a step could not be made, its message shown; the field is untouched
    NotFinite,  // the field or a residual stopped being a number, the message shown
};

/// Shown when the field or a residual stops being a number, naming the first rectangle.
std::string NonFiniteMessage(int record) {
    return Format("第 %d 个矩形的温度场或热流残差不是有限数，计算中止 !", record);
}

/// The iteration on field t: row and column sweeps, then the test, until the test passes or
/// Repeat reaches MaxRepeat; every 100 counts publish() brings t into TField1 and the monitor
/// shows the progress. A residual that is not a finite number, or a field that is not finite
/// at the end, fails the iteration with the first rectangle where it appears. residual is the
/// last test's largest.
template <typename Scalar, typename Publish>
IterationEnd Iterate(TempField& ws, UiServices& ui, Canvas& dc, CalculationMonitor& monitor, Scalar* t,
                     Publish publish, double& residual) {
    // Everything the sweeps and the test need that does not change while iterating.
    auto plan = std::make_unique<BasicSweepPlan<Scalar>>();
    if (!plan->Build(ws, ui)) return IterationEnd::Failed;
    BasicConvergenceTest<Scalar> test;
    if (!test.Prepare(ws, ui)) return IterationEnd::Failed;

    dc.TextOut(10, 10, " 开始计算请稍侯\u3000\u3000\u3000    \u3000 ");
    monitor.Present();
    for (;;) {
        ++ws.Repeat;
        plan->SweepRows(t);
        ++ws.Repeat;
        plan->SweepColumns(t);
        const bool converged = test.Check(ws, t, ws.Repeat, dc) == 1;
        const bool capped = ws.Repeat >= ws.MaxRepeat;
        const bool finite = std::isfinite(test.LargestResidual());
        if (finite && ws.Repeat % 100 == 0) {
            publish();
            monitor.ShowProgress(ws, dc);
            monitor.Present();
        }
        if (converged || capped || !finite) {
            if (const int record = test.FirstNonFiniteRecord(ws, t); record >= 0) {
                ui.MessageBox(NonFiniteMessage(record));
                return IterationEnd::NotFinite;
            }
            residual = static_cast<double>(test.LargestResidual());
            return converged ? IterationEnd::Converged : IterationEnd::Capped;
        }
    }
}

/// The plain iteration on TField1. Returns as Iterate.
IterationEnd IteratePlainly(TempField& ws, UiServices& ui, Canvas& dc, CalculationMonitor& monitor,
                            double& residual) {
    return Iterate(ws, ui, dc, monitor, ws.TField1.data(), [] {}, residual);
}

/// The direct solve, then the iteration from its field in double precision on a working copy
/// of TField1, written back into TField1 before every progress refresh and at the end.
/// Returns as Iterate.
IterationEnd SolveDirectly(TempField& ws, UiServices& ui, Canvas& dc, CalculationMonitor& monitor,
                           double& residual) {
    const std::size_t nodes = static_cast<std::size_t>(ws.COLUMS) * static_cast<std::size_t>(ws.ROWS);
    std::vector<double> field(ws.TField1.begin(), ws.TField1.begin() + static_cast<std::ptrdiff_t>(nodes));
    const auto publish = [&] {
        std::transform(field.begin(), field.end(), ws.TField1.begin(), [](double v) { return static_cast<float>(v); });
    };
    dc.TextOut(10, 10, " 直接求解节点方程           ");
    monitor.Present();
    // A section the factorisation cannot solve is left to the iteration from the initial field.
    if (SolveNodeEquations(ws, ui, dc, monitor, field.data()) == DirectSolveResult::Failed) return IterationEnd::Failed;

    const IterationEnd end = Iterate(ws, ui, dc, monitor, field.data(), publish, residual);
    if (end == IterationEnd::Converged || end == IterationEnd::Capped) publish();
    return end;
}

}  // namespace

int Calculate(TempField& ws, Canvas& dc, UiServices& ui, CalculationMonitor& monitor) {
    const DrawingStateGuard guard(dc, ui);
    ws.StoppedAtCap = 0;
    for (const Step& step : kSteps) {
        dc.TextOut(10, 10, step.text);
        monitor.Present();
        if (!step.run(ws, ui)) {
            ui.MessageBox(step.failure);
            return 0;
        }
    }
    dc.TextOut(10, 10, " 初始温度场                 ");
    monitor.Present();
    if (!InitialField(ws, ui)) return 0;
    ws.Repeat = 0;
    if (!MakeLineMatrices(ws, ui, dc, monitor)) return 0;

    double residual = 0;
    const IterationEnd end = ws.DirectSolve ? SolveDirectly(ws, ui, dc, monitor, residual)
                                            : IteratePlainly(ws, ui, dc, monitor, residual);
    if (end == IterationEnd::Failed) return 0;
    if (end == IterationEnd::NotFinite) {
        // The field may be partly overwritten: it no longer holds a finished calculation.
        ws.Computed = 0;
        return 0;
    }
    ui.MessageBox(Format("Repeat = %d", ws.Repeat));
    if (end == IterationEnd::Capped) {
        // The field reached is kept for the user to look at, but it is not a result.
        ws.StoppedAtCap = 1;
        ui.MessageBox(Format("迭代次数已达到上限 %d，最大热流残差 %.7f W/(m*m) 仍大于允许差值 %.7f ！", ws.MaxRepeat,
                             residual, static_cast<double>(ws.Tolerance)));
    }

    // Shorter than the iteration's lines it replaces.
    DrawClearedProgressLine(dc, 10, " 生成各个矩形的边界温度 ");
    monitor.Present();
    if (!monitor.Evaluate(ws)) return 0;
    ws.Computed = 1;
    return 1;
}

}  // namespace korvi
