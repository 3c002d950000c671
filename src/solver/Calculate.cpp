#include "solver/Calculate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/LargePageHeap.h"
#include "solver/BoundaryCheck.h"
#include "solver/ConvergenceTest.h"
#include "solver/CoordinatesCheck.h"
#include "solver/DirectSolve.h"
#include "solver/FinestCellCheck.h"
#include "solver/GeometricCheck.h"
#include "solver/InitialField.h"
#include "solver/MakeCoefficientArray.h"
#include "solver/MakeH_InforArray.h"
#include "solver/MakeV_InforArray.h"
#include "solver/NodeEquationSolve.h"
#include "solver/NodeNetwork.h"
#include "solver/SectionCellMesh.h"
#include "solver/StepMessages.h"
#include "solver/SweepPlan.h"

namespace korvi {
namespace {

/// What the arrays of a calculation take per node at their peak, bytes (measured on the
/// benchmark sections, with some room).
constexpr std::size_t kSolveBytesPerNode = 600;

/// One preparing step with the text the monitor is told as it starts and the failure text shown
/// after it fails.
struct Step {
    const char* text;
    int (*run)(TempField&, UiServices&);
    const char* failure;
};

int RunGeometricCheck(TempField& ws, UiServices& ui) { return GeometricCheck(ws, ui); }
int RunBoundaryValuesCheck(TempField& ws, UiServices& ui) { return BoundaryValuesCheck(ws, ui); }
int RunBoundaryCheck(TempField& ws, UiServices& ui) { return BoundaryCheck(ws, ui) && RegionCheck(ws, ui); }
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

/// How an iteration ended.
enum class IterationEnd {
    Converged,
    Capped,     // Repeat reached MaxRepeat above the tolerance
    Cancelled,  // the monitor asked to stop; the field reached is in TField1
    Failed,     // a step could not be made, its message shown; the field is untouched
    NotFinite,  // the field or a residual stopped being a number, the message shown
};

/// Shown when the field or a residual stops being a number, naming the first rectangle.
std::string NonFiniteMessage(int record) {
    return Format("第 %d 个矩形的温度场或热流残差不是有限数，计算中止 !", record);
}

/// What a convergence test found, for the monitor and the report.
template <typename Scalar>
TestReading ReadingOf(const BasicConvergenceTest<Scalar>& test, const TempField& ws, bool converged) {
    return {ws.Repeat,
            static_cast<double>(test.LargestResidual()),
            test.LargestAt(),
            static_cast<double>(Scalar(ws.Tolerance)),
            static_cast<double>(test.ThirdKindInflow()),
            static_cast<double>(test.ThirdKindOutflow()),
            static_cast<double>(test.Imbalance()),
            converged};
}

/// The iteration on field t: row and column sweeps, then the test, until the test passes,
/// Repeat reaches MaxRepeat or the monitor, asked every 100 counts, cancels. Every 100 counts
/// publish() brings t into TField1 and the monitor sees the test and the field; it sees the
/// final test too. A residual that is not a finite number, or a field that is not finite at
/// the end, fails the iteration with the first rectangle where it appears. last is the last
/// test made.
template <typename Scalar, typename Publish>
IterationEnd Iterate(TempField& ws, UiServices& ui, const NodeNetwork& network, CalculationMonitor& monitor, Scalar* t,
                     Publish publish, TestReading& last) {
    // What the test needs that does not change while iterating. The first sweeps plan each
    // line as they go: after a direct solve they are all the iteration takes, and a plan of
    // the whole section would cost more than it saves. Once a test fails the plan is made.
    BasicConvergenceTest<Scalar> test;
    if (!test.Prepare(ws, ui, network)) return IterationEnd::Failed;
    BasicLineSweeps<Scalar> unplanned(network);
    std::unique_ptr<BasicSweepPlan<Scalar>> plan;

    monitor.IterationStarted(" 开始计算请稍侯\u3000\u3000\u3000    \u3000 ");
    for (;;) {
        ws.Repeat += 2;  // a row pass and a column pass
        if (plan) {
            plan->SweepRows(t);
            plan->SweepColumns(t);
        } else {
            unplanned.SweepRowsThenColumns(t);
        }
        const bool converged = test.Check(ws, t) == 1;
        const bool capped = ws.Repeat >= ws.MaxRepeat;
        const bool finite = std::isfinite(test.LargestResidual());
        const bool hundred = ws.Repeat % 100 == 0;
        last = ReadingOf(test, ws, false);
        if (hundred) monitor.TestMade(last);
        if (converged) {
            last.Converged = true;
            monitor.TestMade(last);
        }
        // A field can outgrow single precision while its residuals stay finite: it is looked
        // at every 100 counts, not to wait for the cap.
        const bool outgrown = hundred && finite && test.FirstNonFiniteRecord(ws, t) >= 0;
        if (finite && hundred && !outgrown) {
            publish();
            monitor.ShowProgress(ws);
        }
        if (converged || capped || !finite || outgrown) {
            if (const int record = test.FirstNonFiniteRecord(ws, t); record >= 0) {
                monitor.Message(MessageLevel::Error, NonFiniteMessage(record));
                return IterationEnd::NotFinite;
            }
            return converged ? IterationEnd::Converged : IterationEnd::Capped;
        }
        if (hundred && monitor.Cancelled()) return IterationEnd::Cancelled;
        if (!plan) {
            plan = std::make_unique<BasicSweepPlan<Scalar>>();
            plan->Build(network);
        }
    }
}

/// The iteration in double precision on a working copy of TField1, which start may first
/// replace (a direct solve that does not solve leaves it as it is), written back into TField1 before
/// every progress refresh and at the end. Single precision would not do for the sweeps: their
/// line eliminations on a fine mesh with strong contrasts lose more than the tolerance, and the
/// iteration would stall short of the solution. Returns as Iterate.
template <typename Start>
IterationEnd IterateOnAWorkingCopy(TempField& ws, UiServices& ui, const NodeNetwork& network,
                                   CalculationMonitor& monitor, TestReading& last, Start start) {
    const std::size_t nodes = static_cast<std::size_t>(ws.COLUMS) * static_cast<std::size_t>(ws.ROWS);
    std::vector<double> field(ws.TField1.begin(), ws.TField1.begin() + static_cast<std::ptrdiff_t>(nodes));
    const auto publish = [&] {
        std::transform(field.begin(), field.end(), ws.TField1.begin(), [](double v) { return static_cast<float>(v); });
    };
    start(field.data());
    const IterationEnd end = Iterate(ws, ui, network, monitor, field.data(), publish, last);
    if (end == IterationEnd::Converged || end == IterationEnd::Capped || end == IterationEnd::Cancelled) publish();
    return end;
}

/// The plain iteration from the initial field. Returns as Iterate.
IterationEnd IteratePlainly(TempField& ws, UiServices& ui, const NodeNetwork& network, CalculationMonitor& monitor,
                           TestReading& last) {
    return IterateOnAWorkingCopy(ws, ui, network, monitor, last, [](double*) {});
}

/// The direct solve, then the iteration from its field, whatever TField1 held. Returns as
/// Iterate; method tells which solver gave the field.
IterationEnd SolveDirectly(TempField& ws, UiServices& ui, const NodeNetwork& network, CalculationMonitor& monitor,
                           TestReading& last, DirectMethod& method) {
    return IterateOnAWorkingCopy(ws, ui, network, monitor, last, [&](double* field) {
        monitor.StepStarted(" 直接求解节点方程           ");
        // A section neither solver can solve is left to the iteration from the initial field.
        SolveNodeEquations(ws, network, monitor, field, method);
    });
}

/// Runs the calculation, filling report as it goes.
void Run(TempField& ws, UiServices& ui, CalculationMonitor& monitor, CalculationReport& report) {
    ws.StoppedAtCap = 0;
    if (const char* failure = PrepareCalculation(ws, ui, [&](const char* text) { monitor.StepStarted(text); })) {
        monitor.Message(MessageLevel::Error, failure);
        return;
    }
    ReserveCalculationMemory(ws);
    monitor.StepStarted(" 初始温度场                 ");
    if (!InitialField(ws, ui)) return;
    ws.Repeat = 0;

    // The node equations, described once for the solve, the sweeps and the test. The sweeps
    // plan their lines from it, so the per-line coefficient arrays of the plain sweeps
    // (ColumnMatrix, RowMatrix) are not built.
    const NodeNetwork network = SectionNodeNetwork(ws);
    monitor.EquationsDescribed(network);
    TestReading last;
    const IterationEnd end = report.Direct ? SolveDirectly(ws, ui, network, monitor, last, report.Method)
                                           : IteratePlainly(ws, ui, network, monitor, last);
    report.HalfSteps = ws.Repeat;
    if (end == IterationEnd::Failed) return;
    report.LargestResidual = last.LargestResidual;
    report.LargestAt = last.LargestAt;
    report.ThirdKindInflow = last.ThirdKindInflow;
    report.ThirdKindOutflow = last.ThirdKindOutflow;
    if (end == IterationEnd::NotFinite) {
        // The field may be partly overwritten: it no longer holds a finished calculation.
        ws.Computed = 0;
        return;
    }
    if (end == IterationEnd::Cancelled) {
        report.End = CalculationEnd::Cancelled;
        monitor.Message(MessageLevel::Warning, Format("计算已取消，保留第 %d 次计算的温度场 !", ws.Repeat));
        return;
    }
    monitor.Message(MessageLevel::Information, Format("Repeat = %d", ws.Repeat));
    if (end == IterationEnd::Capped) {
        // The field reached is kept for the user to look at, but it is not a result.
        ws.StoppedAtCap = 1;
        monitor.Message(MessageLevel::Warning,
                        Format("迭代次数已达到上限 %d，最大热流残差 %.7f W/(m*m) 仍大于允许差值 %.7f ！", ws.MaxRepeat,
                               last.LargestResidual, static_cast<double>(ws.Tolerance)));
    }

    monitor.StepStarted(" 生成各个矩形的边界温度 ");
    if (!monitor.Evaluate(ws)) return;
    ws.Computed = 1;
    report.End = end == IterationEnd::Capped ? CalculationEnd::StoppedAtCap : CalculationEnd::Converged;
}

}  // namespace

const char* PrepareCalculation(TempField& ws, UiServices& ui, const std::function<void(const char*)>& started) {
    for (const Step& step : kSteps) {
        started(step.text);
        if (!step.run(ws, ui)) return step.failure;
    }
    return nullptr;
}

void ReserveCalculationMemory(const TempField& ws) {
    ReserveLargePageHeap(kSolveBytesPerNode * static_cast<std::size_t>(ws.COLUMS) * static_cast<std::size_t>(ws.ROWS));
}

CalculationReport Calculate(TempField& ws, CalculationMonitor& monitor) {
    const auto start = std::chrono::steady_clock::now();
    CalculationReport report;
    report.Direct = ws.DirectSolve != 0;
    report.Tolerance = static_cast<double>(ws.Tolerance);
    report.MaxRepeat = ws.MaxRepeat;
    StepMessages ui(monitor);
    monitor.Begin();
    Run(ws, ui, monitor, report);
    report.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    monitor.End(report);
    return report;
}

}  // namespace korvi
