#pragma once

namespace korvi {

/// How a calculation ended.
enum class CalculationEnd {
    Converged,     // the test passed; Computed = 1
    StoppedAtCap,  // Repeat reached MaxRepeat above the tolerance; the field reached is kept, Computed = 1
    Cancelled,     // the monitor stopped the iteration; the field reached is in TField1, Computed as it was
    Failed,        // a step failed or the field stopped being finite, its message shown
};

/// Which solver gave the field the iteration started from on the direct path.
enum class DirectMethod {
    None,           // the plain path, or a section neither solver could solve
    Multigrid,      // the multigrid-preconditioned conjugate gradients
    Factorisation,  // the sparse factorisation, where the multigrid did not reach its residual
};

/// What a calculation did, for whoever reports on it after the end.
struct CalculationReport {
    CalculationEnd End = CalculationEnd::Failed;
    int HalfSteps = 0;           // the row and column sweeps run (Repeat)
    bool Direct = false;         // the direct path (DirectSolve 1), else the plain iteration
    DirectMethod Method = DirectMethod::None;
    double LargestResidual = 0;  // of the last test, W/(m*m) per mm of perimeter
    int LargestAt = 0;           // the rectangle of that residual
    double Tolerance = 0;
    int MaxRepeat = 0;
    double ThirdKindInflow = 0;   // the last test's sum of third-kind side flows ≤ 0
    double ThirdKindOutflow = 0;  // and of those > 0
    double Seconds = 0;           // wall-clock time of the whole calculation

    /// A field was reached and evaluated: converged or stopped at the cap.
    bool Computed() const { return End == CalculationEnd::Converged || End == CalculationEnd::StoppedAtCap; }
};

}  // namespace korvi
