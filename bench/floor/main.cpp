// The floor the end-to-end benchmark measures korvi-cli solve against, as one process run the
// same way: it reads a project file, builds the section's mesh, assembles the node equations,
// solves them with the multigrid, writes the field into the file and exits. Nothing else: no
// checks of the section, no check sweeps, no boundary temperatures or heat flows.
//   korvi-floor IN.kvd OUT.kvd

#include <cstddef>
#include <iostream>
#include <memory>
#include <vector>

#include "document/ProjectFile.h"
#include "platform/ConsoleUiServices.h"
#include "solver/Calculate.h"
#include "solver/CoordinatesCheck.h"
#include "solver/MultigridSolve.h"
#include "solver/NodeEquations.h"
#include "solver/SectionCellMesh.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: korvi-floor IN.kvd OUT.kvd\n";
        return 2;
    }
    auto ws = std::make_unique<korvi::TempField>();
    korvi::MaterialCatalogue catalogue = korvi::MaterialCatalogue::Default();
    if (!korvi::LoadProjectFile(argv[1], *ws, catalogue).Problem.empty()) return 1;
    korvi::ConsoleUiServices ui;
    if (!korvi::CoordinatesCheck(*ws, ui)) return 1;
    korvi::ReserveCalculationMemory(*ws);

    korvi::NodeEquations eq;
    korvi::AssembleNodeEquations(korvi::SectionNodeNetwork(*ws), eq);
    std::vector<double> x;
    const korvi::MultigridOutcome outcome =
        korvi::SolveOnGrid(eq, {eq.MeshColumns, eq.MeshRows}, ws->MultigridBudget, {}, x);
    if (outcome.Result != korvi::DirectSolveResult::Solved) return 1;
    for (std::size_t u = 0; u < x.size(); ++u) ws->TField1[static_cast<std::size_t>(eq.Nodes[u])] = static_cast<float>(x[u]);
    ws->Computed = 1;
    return korvi::SaveProjectFile(argv[2], *ws, catalogue).empty() ? 0 : 1;
}
