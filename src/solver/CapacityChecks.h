#pragma once

#include "platform/UiServices.h"

namespace korvi {

/// Shown when the nodes of a section do not fit the node field.
inline constexpr const char* kNodeFieldOverflowMessage = " 数组 TField1[] 越界 !";

/// Whether n nodes more, after counter nodes already placed, still fit the node field (100000
/// nodes); shows kNodeFieldOverflowMessage when they do not.
bool FitsNodeField(UiServices& ui, long long counter, long long n);

/// Whether a line of n nodes fits the work matrix of one line (1001 rows); shows
/// "数组 Matrix[][4] 越界 !" when it does not.
bool FitsLineMatrix(UiServices& ui, int n);

}  // namespace korvi
