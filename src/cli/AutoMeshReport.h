#pragma once

#include <ostream>
#include <optional>
#include <string>

#include "cli/CommandArgs.h"
#include "cli/JsonText.h"
#include "results/AutoMeshText.h"
#include "results/AutoMeshTransmittance.h"
#include "results/AutomaticMesh.h"
#include "results/DewPointCheck.h"
#include "solver/TempField.h"

namespace korvi {

/// The same as JSON: {"kind": "user", "columns", "rows", "nodes"}.
Json UserMeshJson(const TempField& ws);

/// The same as JSON, with every pass and the calculation mesh's side flows.
Json AutoMeshJson(const AutoMeshResult& result);

/// ψ's figures on the calculation mesh as the mesh's JSON with "psi" (AutoMeshTransmittanceText
/// as JSON).
Json AutoMeshTransmittanceJson(const AutoMeshResult& result, const Rect& table, const TransmittanceAnalysis& user);

/// The mesh's JSON with whether the calculation mesh's θsi,min lies below the dew point
/// (AutoMeshDewPointText as JSON).
Json AutoMeshDewPointJson(const AutoMeshResult& result, const DewPointCheck& check);

/// Prints each pass as it finishes on out (when given); never cancels.
class AutoMeshProgress : public AutoMeshMonitor {
public:
    explicit AutoMeshProgress(std::ostream* out) : out_(out) {}
    void PassFinished(const AutoMeshResult& sofar) override;
    bool Cancelled() override { return false; }

private:
    std::ostream* out_;
};

/// Reads --target PERCENT (the relative error of the heat flow aimed at, 0.001 to 10 %) into
/// target. Returns the usage problem, or an empty string.
std::string ReadAutoMeshTarget(const std::string& text, AutoMeshTarget& target);

/// Reads --auto and --target of an analysis command: target is set when --auto is given.
/// Returns the usage problem (--target without --auto, or a bad percentage), or an empty string.
std::string ReadAutoMeshOptions(const CommandArgs& args, std::optional<AutoMeshTarget>& target);

}  // namespace korvi
