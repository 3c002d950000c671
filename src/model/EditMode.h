#pragma once

namespace korvi {

/// What a left click on a rectangle does.
enum class EditMode { ModeNone, ModeDraw, ModeModify, ModeCopy, ModeMove, ModeCopyRow, ModeCopyColumn };

}  // namespace korvi
