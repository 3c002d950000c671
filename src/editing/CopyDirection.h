#pragma once

namespace korvi {

/// Where a copy of a rectangle goes: beside the original by its own height or width.
enum class CopyDirection { Up, Down, Left, Right };

}  // namespace korvi
