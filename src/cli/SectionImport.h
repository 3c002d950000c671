#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/MaterialCatalogue.h"
#include "solver/TempField.h"

namespace korvi {

/// Builds a section from the text of its JSON description, as `import` does: the text is
/// parsed (ParseJsonText), the description read into a freshly constructed workspace and a
/// catalogue (SectionFromJson), and what they hold passes the project loader's content
/// checks, so the file written from them opens again. Returns the problem, or an empty
/// string; after a failure both are partly filled and must be discarded.
std::string ImportSection(std::span<const std::uint8_t> text, TempField& workspace, MaterialCatalogue& catalogue);

}  // namespace korvi
