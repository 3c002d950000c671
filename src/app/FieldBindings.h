#pragma once

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace korvi {

class DialogModel;

/// The data exchange between a dialog model's members and the controls that show them: Load
/// fills the controls from the members, Store reads them back. Read-only controls are shown but
/// never read back.
class FieldBindings {
public:
    /// Reads an edit's whole trimmed text as a number by the rules the bindings store with (no
    /// "inf", "nan" or hexadecimal, nothing after the number, a value the type can hold). Returns
    /// whether it held one; value is left alone otherwise.
    static bool ReadNumber(const QLineEdit* edit, float& value);
    static bool ReadNumber(const QLineEdit* edit, int& value);

    void Float(QLineEdit* edit, float& member);
    void Int(QLineEdit* edit, int& member);
    void Text(QLineEdit* edit, std::string& member);
    void Check(QCheckBox* box, bool& member);
    /// A text the model writes and the user only reads: shown, never read back.
    void Label(QLabel* label, const std::string& member);
    /// A group of radio buttons whose ids are the values of member.
    void Radio(QButtonGroup* group, int& member);

    /// Follows the user's typing in an edit: every change the user makes runs EditChanged.
    void FollowEdits(QLineEdit* edit, int controlId, DialogModel& model);
    /// A followed control changed: reads back every control that holds a value of its type
    /// (one that does not yet, such as a lone sign, keeps its member and its text), hands the
    /// control id to model.OnEditChange, and shows each member whose control does not show it
    /// already, so the text being typed stays as it is unless the model changed its member.
    void EditChanged(int controlId, DialogModel& model);

    void Load() const;
    /// Reads every control back. A number field takes its whole trimmed text as one decimal
    /// number (never "inf", "nan" or hexadecimal) that its member can hold. Returns the message
    /// for the first control that does not hold a value of its type (that control gets the
    /// focus), or an empty string.
    std::string Store() const;

private:
    struct Binding {
        std::function<void()> load;
        std::function<std::string()> store;  // empty string: stored
        /// Reads the control back without a message or a change of focus and returns what
        /// shows the member afterwards, if it needs showing.
        std::function<std::function<void()>()> follow;
    };
    std::vector<Binding> bindings_;
};

}  // namespace korvi
