#pragma once

#include <cstddef>

#include "platform/ZeroedArray.h"

namespace korvi {

/// A ZeroedArray of working values that belong to one computation on the object holding it:
/// a copy of it starts all zero, its pages untouched, instead of carrying the values, and
/// assigning to it changes nothing. For scratch arrays of a larger object that is copied
/// whole, so that the copy costs nothing for them.
template <class T, std::size_t N>
class ScratchArray : public ZeroedArray<T, N> {
public:
    ScratchArray() = default;
    ScratchArray(const ScratchArray&) : ZeroedArray<T, N>() {}
    ScratchArray& operator=(const ScratchArray&) { return *this; }
};

}  // namespace korvi
