#pragma once

#include <string>

#include "platform/DialogModel.h"

namespace korvi {

/// The search for a rectangle by its slot number. The number is the leading integer of the
/// typed text (0 when there is none); deleted slots count, and a number that names no slot of
/// the table is refused with a message while the dialog stays open.
class CFindRectDlg : public DialogModel {
public:
    static constexpr int kDialogId = 172;
    static constexpr const char* kCaption = "查找矩形";
    static constexpr int kNumberId = 1006;
    static constexpr const char* kNumberLabel = "矩形序号：";

    /// slotCount is the table's Count, deleted slots included.
    explicit CFindRectDlg(int slotCount) : slotCount_(slotCount) {}

    std::string m_Number = "?";  // slot 0 unless the user types another number

    int DialogId() const override { return kDialogId; }
    std::string Validate() const override;

    /// The slot the confirmed text names (only after Validate found nothing).
    int SlotNumber() const;

private:
    int slotCount_;
};

}  // namespace korvi
