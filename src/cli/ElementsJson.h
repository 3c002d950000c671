#pragma once

#include <string>
#include <vector>

#include "results/FlankingElements.h"

namespace korvi {

/// Reads the flanking elements of ψ from a JSON file:
///   { "elements": [ { "rectangles": [2, 5], "heat": "upwards",
///                     "sides": [ { "rect": 2, "side": "bottom" }, ... ] }, ... ] }
/// "heat" ("across" or "upwards") is optional: without it the rectangles' own sides tell.
/// Returns why the file cannot be read or does not fit, with the path of the offending value,
/// or an empty text.
std::string ReadElementsFile(const std::string& path, std::vector<ElementDescription>& elements);

}  // namespace korvi
