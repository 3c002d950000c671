#pragma once

#include <string_view>

#include "solver/CalculationReport.h"
#include "solver/NodeNetwork.h"
#include "solver/TempField.h"

namespace korvi {

/// How much a message of the calculation matters: information (the iteration count), a
/// warning (the cap reached above the tolerance), an error (a check failed, the calculation
/// stopped).
enum class MessageLevel { Information, Warning, Error };

/// One convergence test of the iteration, as its progress lines show it. The numbers are the
/// test's own, computed in the precision of the field tested.
struct TestReading {
    int Repeat = 0;               // half-steps run when the test was made
    double LargestResidual = 0;   // the largest residual magnitude, W/(m*m) per mm of perimeter
    int LargestAt = 0;            // the rectangle where it was found
    double Tolerance = 0;
    double ThirdKindInflow = 0;   // the sum of the third-kind side flows ≤ 0
    double ThirdKindOutflow = 0;  // the sum of those > 0
    double Imbalance = 0;         // percent of the mean of the two magnitudes
    bool Converged = false;       // the final test, which passed
};

/// Whoever watches a calculation: it is told each step as it starts, each convergence test
/// every 100 counts and the final one, and each message with its level; it refreshes and
/// evaluates the results, and it may ask the iteration to stop. The solver knows nothing of
/// how any of this is shown.
class CalculationMonitor {
public:
    virtual ~CalculationMonitor() = default;

    /// The calculation begins.
    virtual void Begin() = 0;

    /// The calculation has ended, however it ended; report says how.
    virtual void End(const CalculationReport& report) = 0;

    /// A preparing step, or the evaluation after the iteration, starts; text names it.
    virtual void StepStarted(std::string_view text) = 0;

    /// The iteration starts; text names it. Steps after it follow the iteration's lines.
    virtual void IterationStarted(std::string_view text) = 0;

    /// A line of detail under the running step (why the multigrid gave way to the
    /// factorisation); information that needs no answer.
    virtual void StepDetail(std::string_view text) = 0;

    /// A convergence test was made: every 100 counts, and the final one that passed.
    virtual void TestMade(const TestReading& test) = 0;

    /// A message for the user.
    virtual void Message(MessageLevel level, std::string_view text) = 0;

    /// The node equations the calculation solves are described, before its iteration; they
    /// stay valid until End. What lies across each cell's sides can be read off them, with
    /// no search of the mesh.
    virtual void EquationsDescribed(const NodeNetwork&) {}

    /// Every 100 counts, after the test: the field reached so far is in TField1.
    virtual void ShowProgress(TempField& workspace) = 0;

    /// After the iteration: the boundary temperatures and side heat flows of the result.
    /// Returns 1, or 0 after showing its own message.
    virtual int Evaluate(TempField& workspace) = 0;

    /// Asked every 100 counts of the iteration: true stops it, keeping the field reached.
    virtual bool Cancelled() = 0;
};

}  // namespace korvi
