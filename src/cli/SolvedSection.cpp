#include "cli/SolvedSection.h"

#include "document/CKorviDoc.h"
#include "document/ProjectFile.h"

namespace korvi {
namespace {

/// Why a file without a result is refused, and how to give it one.
std::string NoResult(const std::string& file) {
    return file + ": the file holds no result; calculate it first with 'korvi-cli solve " + file + " --in-place'";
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
    if (ws->Computed != 1) {
        err << "korvi-cli: " << NoResult(file) << "\n";
        return nullptr;
    }
    return ws;
}

}  // namespace

std::unique_ptr<TempField> LoadSolvedSection(const std::string& file, std::ostream& err) {
    return LoadSolved(file, err, [&](const ProjectFileLoad& load) { return file + ": " + load.Problem; });
}

std::unique_ptr<TempField> OpenSolvedSection(const std::string& file, std::ostream& err) {
    return LoadSolved(file, err, [&](const ProjectFileLoad& load) { return load.OpenMessage(file); });
}

}  // namespace korvi
