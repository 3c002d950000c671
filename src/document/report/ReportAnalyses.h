#pragma once

#include <optional>
#include <string>

#include "document/SolveCopy.h"
#include "results/CDewPointDlg.h"
#include "results/HeatFlowSummary.h"
#include "results/InnerSurface.h"
#include "results/LinearTransmittance.h"
#include "solver/TempField.h"

namespace korvi {

/// The indoor air the surface checks assume; a value not given is the one `dewpoint` takes
/// (the section's indoor air, 60 % humidity).
struct IndoorAir {
    std::optional<float> Temperature;
    std::optional<float> Humidity;
};

/// What the report should run besides the analyses of the stored result.
struct ReportRequest {
    IndoorAir Indoor;
    bool MeshCheck = false;  // solve a copy with every mesh doubled
};

/// The surface checks at the indoor air: dew point and mould temperature (surface humidity
/// 100 % and 80 %) against the lowest inner surface temperature and the temperature factor.
struct SurfaceChecks {
    std::string Refusal;  // why they do not apply; empty when they do
    float Outdoor = 0, Indoor = 0, Humidity = 0;
    float DewPoint = 0;          // °C; NaN when the inputs give none
    float MouldTemperature = 0;  // °C, at 80 % surface humidity; NaN when none
    double RequiredFRsi = 0;     // (θmould − θe) / (θi − θe)
    /// The verdicts, where the inner surface is known: θsi,min below the dew point, and fRsi
    /// at Rsi 0.25 below the required factor.
    std::optional<bool> Condenses;
    std::optional<bool> MouldRisk;
};

/// The mesh the result was calculated on.
struct MeshFigures {
    int Columns = 0, Rows = 0;       // lines of the global mesh
    float FinestCell = 0, CoarsestCell = 0;  // mm, over every live rectangle's cells
    bool Automatic = false;          // Korvi's own mesh, not the user's
    std::optional<double> ErrorOfQ;          // estimated relative error, where known
    std::optional<double> ErrorOfThetaSiMin; // estimated error, K, where known
};

/// Every figure a report shows, computed once from a solved section; the report's own code
/// only formats them. An analysis that does not apply keeps its reason instead.
struct ReportAnalyses {
    HeatFlowSummary Summary;
    LinearTransmittance Transmittance;  // Refusal set when ψ does not apply
    double L2D = 0;
    std::string DimensionSystem;        // from which air the marked sides face
    std::optional<SurfaceMinimum> InnerSurface;
    double FRsi = 0;
    std::string InnerSurfaceRefusal;
    /// fRsi with the warm sides at Rsi 0.25 m*m*K/W, from a solved copy.
    std::optional<SurfaceMinimum> InnerSurfaceAtRsi025;
    double FRsiAtRsi025 = 0;
    std::string Rsi025Problem;
    SurfaceChecks Surface;
    MeshFigures Mesh;
    std::optional<MeshCheck> Check;  // when it was run
};

inline constexpr double kStandardInnerResistance = 0.25;

/// Runs every analysis of a solved section, solving the copies the request asks for.
ReportAnalyses CollectReportAnalyses(const TempField& solved, const ReportRequest& request);

}  // namespace korvi
