#pragma once

#include "platform/Canvas.h"
#include "solver/TempField.h"

namespace korvi {

/// What the calculation asks of the layers above the solver while it runs: the boundary
/// temperatures and the colour map as progress, the evaluation of the result, and bringing
/// what it has drawn to the screen. The solver knows none of them itself.
class CalculationMonitor {
public:
    virtual ~CalculationMonitor() = default;

    /// Every 100 counts: refresh the boundary temperatures and draw the field reached so far.
    virtual void ShowProgress(TempField& workspace, Canvas& canvas) = 0;

    /// After the iteration: the boundary temperatures and side heat flows of the result.
    /// Returns 1, or 0 after showing its own message.
    virtual int Evaluate(TempField& workspace) = 0;

    /// Brings what has been drawn on the canvas so far to the screen, without handing user
    /// input to the program.
    virtual void Present() {}
};

}  // namespace korvi
