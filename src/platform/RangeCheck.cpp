/*
 * Tests a value against inclusive bounds and words the refusal around them; NaN and infinities are
 * refused even where a bound is infinite.
 */
#include "platform/RangeCheck.h"

#include <cmath>

#include "platform/Format.h"

namespace korvi {

std::string CheckRange(double value, double low, double high) {
    if (std::isfinite(value) && value >= low && value <= high) return {};
    return Format("请输入一个介于 %g 和 %g 之间的数。", low, high);
}

std::string CheckRange(long long value, long long low, long long high) {
    if (value >= low && value <= high) return {};
    return Format("请输入一个介于 %lld 和 %lld 之间的整数。", low, high);
}

}  // namespace korvi
