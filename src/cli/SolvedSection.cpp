#include "cli/SolvedSection.h"

#include "cli/CliApp.h"
#include "cli/PrintableText.h"
#include "document/CKorviDoc.h"
#include "document/ProjectFile.h"
#include "solver/StoredResultCheck.h"

namespace korvi {
namespace {

/// Why a file without a result is refused, and how to give it one.
std::string NoResult(const std::string& file) {
    return file + ": the file holds no result; calculate it first with 'korvi-cli solve " + file + " --in-place'";
}

/// Why a stored result that fails its check is refused, and how to give the file a new one.
std::string UnusableResult(const std::string& file, const std::string& problem) {
    return file + ": the stored result cannot be used: " + problem + "; calculate it again with 'korvi-cli solve " +
           file + " --in-place'";
}

}  // namespace

namespace {

/// Loads a project file that holds a result; on failure writes why to err, the refusal of the
/// file's contents worded by refusal, and gives nothing.
template <typename Refusal>
std::unique_ptr<TempField> LoadSolved(const std::string& file, std::ostream& err, Refusal refusal) {
    auto ws = std::make_unique<TempField>();
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    if (const ProjectFileLoad load = LoadProjectFile(file, *ws, catalogue); !load.Loaded()) {
        err << "korvi-cli: " << refusal(load) << "\n";
        return nullptr;
    }
    const std::string name = PrintableText(file);
    if (ws->Computed != 1) {
        err << "korvi-cli: " << NoResult(name) << "\n";
        return nullptr;
    }
    const StoredResultCheck check = CheckStoredResult(*ws);
    if (!check.Usable()) {
        err << "korvi-cli: " << UnusableResult(name, PrintableLines(check.Problem)) << "\n";
        return nullptr;
    }
    // The field is still shown and used, as solve leaves it, with the warning solve gives.
    ws->StoppedAtCap = check.StoppedAtCap ? 1 : 0;
    if (check.StoppedAtCap) err << "korvi-cli: " << name << ": " << check.CapWarning() << "\n";
    return ws;
}

}  // namespace

std::unique_ptr<TempField> LoadSolvedSection(const std::string& file, std::ostream& err) {
    return LoadSolved(file, err, [&](const ProjectFileLoad& load) { return PrintableLines(file + ": " + load.Problem); });
}

std::unique_ptr<TempField> OpenSolvedSection(const std::string& file, std::ostream& err) {
    return LoadSolved(file, err, [&](const ProjectFileLoad& load) { return PrintableLines(load.OpenMessage(file)); });
}

int SolvedStatus(const TempField& solved) { return solved.StoppedAtCap ? kCliStoppedAtCap : kCliSuccess; }

}  // namespace korvi
