#pragma once

#include <string>

namespace korvi {

// The range checks of dialog fields: an empty string when the value is inside [low, high],
// otherwise the message the dialog shows while it stays open.
std::string CheckRange(double value, double low, double high);
std::string CheckRange(long long value, long long low, long long high);

}  // namespace korvi
