// The process part of the floor the end-to-end benchmark measures korvi-cli solve against: a
// process that reads a project file and writes it again, and does nothing else.
//   korvi-roundtrip IN.kvd OUT.kvd

#include <iostream>
#include <memory>

#include "document/ProjectFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: korvi-roundtrip IN.kvd OUT.kvd\n";
        return 2;
    }
    auto workspace = std::make_unique<korvi::TempField>();
    korvi::MaterialCatalogue catalogue = korvi::MaterialCatalogue::Default();
    const std::string problem = korvi::LoadProjectFile(argv[1], *workspace, catalogue).Problem;
    if (!problem.empty() || !korvi::SaveProjectFile(argv[2], *workspace, catalogue).empty()) return 1;
    return 0;
}
