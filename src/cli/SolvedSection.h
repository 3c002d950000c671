#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "solver/TempField.h"

namespace korvi {

/// Reads a project file that holds a result and checks the result (CheckStoredResult) before
/// anyone uses it. A file that cannot be read, holds no result or one that fails the check
/// (the message then names `korvi-cli solve`) gives nothing after its reason is written to err.
/// A stored field that did not pass the convergence test is given with the cap warning written
/// to err and StoppedAtCap set (see SolvedStatus). Outside text in the messages is made
/// printable.
std::unique_ptr<TempField> LoadSolvedSection(const std::string& file, std::ostream& err);

/// Opens a project file as the desktop program's document does, so that a file it refuses is
/// reported in the document's words, and gives its workspace when it holds a result. Otherwise
/// writes why to err (the missing result names `korvi-cli solve`) and gives nothing. The result
/// is checked as LoadSolvedSection checks it.
std::unique_ptr<TempField> OpenSolvedSection(const std::string& file, std::ostream& err);

/// The exit status of a command that used a solved section and did its work: kCliStoppedAtCap
/// when the stored field stopped at the cap (its warning written), as solve then exits, else
/// kCliSuccess.
int SolvedStatus(const TempField& solved);

}  // namespace korvi
