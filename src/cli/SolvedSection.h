#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "solver/TempField.h"

namespace korvi {

/// Reads a project file that holds a result. A file that cannot be read, or holds no result
/// (the message then names `korvi-cli solve`), gives nothing after its reason is written to err.
std::unique_ptr<TempField> LoadSolvedSection(const std::string& file, std::ostream& err);

/// Opens a project file as the desktop program's document does, so that a file it refuses is
/// reported in the document's words, and gives its workspace when it holds a result. Otherwise
/// writes why to err (the missing result names `korvi-cli solve`) and gives nothing.
std::unique_ptr<TempField> OpenSolvedSection(const std::string& file, std::ostream& err);

}  // namespace korvi
