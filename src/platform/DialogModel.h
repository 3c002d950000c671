#pragma once

#include <string>

namespace korvi {

/// The data of one modal dialog, without widgets: its members, the checks its data exchange
/// makes when the user confirms, and what OK and Cancel do. A front end shows the members in
/// controls, writes the user's input back into them and then calls Validate and OnOK, or OnCancel.
class DialogModel {
public:
    virtual ~DialogModel() = default;

    /// The dialog's resource number (144 for the material dialog, and so on).
    virtual int DialogId() const = 0;

    /// Checks the members as the dialog's data exchange would when OK is pressed. Returns the
    /// message to show (the dialog then stays open), or an empty string when all is valid.
    virtual std::string Validate() const { return {}; }

    /// The dialog's own reaction to OK, after Validate found nothing.
    virtual void OnOK() {}

    /// The dialog's own reaction to Cancel.
    virtual void OnCancel() {}

    /// The dialog's reaction to the user changing the text of a control it follows while the
    /// user types (the front end binds those controls so). The front end has read every
    /// control back into its member before the call and shows all members again after it.
    virtual void OnEditChange(int /*controlId*/) {}
};

enum class DialogResult { Ok, Cancel };

}  // namespace korvi
