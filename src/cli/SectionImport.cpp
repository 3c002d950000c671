/*
 * Chains parsing, reading and content checking, stopping at the first problem; the order matters
 * because each step works on what the one before it produced.
 */
#include "cli/SectionImport.h"

#include "cli/JsonText.h"
#include "cli/SectionJson.h"
#include "document/ProjectImageCheck.h"

namespace korvi {

std::string ImportSection(std::span<const std::uint8_t> text, TempField& workspace, MaterialCatalogue& catalogue) {
    Json description;
    if (std::string problem = ParseJsonText(text, description); !problem.empty()) return problem;
    if (std::string problem = SectionFromJson(description, workspace, catalogue); !problem.empty()) return problem;
    return CheckProjectContents(workspace);
}

}  // namespace korvi
