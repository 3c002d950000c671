#pragma once

#include <string>

namespace korvi {

/// The shortest decimal text that reads back as exactly v as a float ("0.93", "-10", "1e-45");
/// "nan", "inf" and "-inf" for the non-finite values.
std::string FloatText(float v);

}  // namespace korvi
