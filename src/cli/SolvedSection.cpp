#include "cli/SolvedSection.h"

#include "cli/ConsoleUiServices.h"
#include "document/CKorviDoc.h"
#include "document/ProjectFile.h"

namespace korvi {
namespace {

/// Why a file without a result is refused, and how to give it one.
std::string NoResult(const std::string& file) {
    return file + ": the file holds no result; calculate it first with 'korvi-cli solve " + file + " --in-place'";
}

}  // namespace

std::unique_ptr<TempField> LoadSolvedSection(const std::string& file, std::ostream& err) {
    auto ws = std::make_unique<TempField>();
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    if (const std::string problem = LoadProjectFile(file, *ws, catalogue).Problem; !problem.empty()) {
        err << "korvi-cli: " << file << ": " << problem << "\n";
        return nullptr;
    }
    if (ws->Computed != 1) {
        err << "korvi-cli: " << NoResult(file) << "\n";
        return nullptr;
    }
    return ws;
}

std::unique_ptr<TempField> OpenSolvedSection(const std::string& file, std::ostream& err) {
    ViewGeometry ignored;
    ConsoleUiServices ui;
    auto doc = std::make_unique<CKorviDoc>(ignored, ui);
    if (!doc->OnOpenDocument(file)) {
        for (const std::string& m : ui.Messages()) err << "korvi-cli: " << m << "\n";
        return nullptr;
    }
    if (doc->Workspace().Computed != 1) {
        err << "korvi-cli: " << NoResult(file) << "\n";
        return nullptr;
    }
    return std::make_unique<TempField>(std::move(doc->Workspace()));
}

std::string SolveInMemory(TempField& workspace) {
    ViewGeometry view;
    ConsoleUiServices ui;
    CKorviDoc doc(view, ui);
    doc.Workspace() = workspace;
    const bool solved = doc.RunCalculation().Computed();
    workspace = doc.Workspace();
    if (solved) return {};
    std::string reasons;
    for (const std::string& m : ui.Messages()) reasons += (reasons.empty() ? "" : "; ") + m;
    return reasons;
}

}  // namespace korvi
