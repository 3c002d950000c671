#pragma once

#include <string>

#include "results/SectionAnalysis.h"

namespace korvi {

// The texts of the analyses as korvi-cli prints them. The desktop program's messages are
// LinearTransmittanceMessage and HeatFlowSummaryText, rendered from the same value.

/// The ψ command's text: Q, L, U0, the airs, ψ and L2D, the marked sides, the main section,
/// θsi,min with fRsi, and when asked the surface at Rsi and the mesh check. Every line ends
/// with a line break.
std::string TransmittanceText(const TransmittanceAnalysis& analysis);

/// The dew-point command's text: the dialog's values, then the surface checks.
std::string DewPointText(const DewPointCheck& check);

/// The dew-point dialog's values, one per line.
std::string DewPointValuesText(const DewPointCheck& check);

/// ISO 13788's surface checks: θsi,mould, fRsi,min, the section's θsi,min and fRsi, and the
/// verdicts on mould and condensation.
std::string MouldCheckText(const DewPointCheck& check);

}  // namespace korvi
