#include "app/FieldBindings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "platform/LeadingNumber.h"
#include "platform/RangeCheck.h"

#include "platform/DialogModel.h"

namespace korvi {
namespace {

const char* const kNotANumber = "请输入一个数。";
const char* const kNotAnInteger = "请输入一个整数。";

/// The range message for a number a member of type T cannot hold, or an empty string; a number
/// the parser found out of range is beyond every T.
template <typename T>
std::string CheckHeld(const LeadingNumber& number) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        const long long value = number.status == NumberStatus::Found ? static_cast<long long>(number.value)
                                                                     : static_cast<long long>(Limits::max()) + 1;
        return CheckRange(value, Limits::lowest(), Limits::max());
    } else {
        const double value = number.status == NumberStatus::Found ? number.value : HUGE_VAL;
        return CheckRange(value, static_cast<double>(Limits::lowest()), static_cast<double>(Limits::max()));
    }
}

/// Reads the whole trimmed text of an edit as a number of type T with parse (a leading-number
/// parser: never "inf", "nan" or hexadecimal), refusing anything after the number and a value T
/// cannot hold; on failure focuses the edit and returns the message.
template <typename T>
std::string StoreNumber(QLineEdit* edit, T& member, LeadingNumber (*parse)(std::string_view), const char* message) {
    if (edit->isReadOnly()) return {};
    const std::string text = edit->text().trimmed().toStdString();
    const LeadingNumber number = parse(text);
    const bool whole = number.status != NumberStatus::Missing && number.length == text.size();
    const std::string problem = whole ? CheckHeld<T>(number) : message;
    if (!problem.empty()) {
        edit->setFocus();
        edit->selectAll();
        return problem;
    }
    member = static_cast<T>(number.value);
    return {};
}

}  // namespace

void FieldBindings::Float(QLineEdit* edit, float& member) {
    bindings_.push_back({[edit, &member] { edit->setText(QString::number(static_cast<double>(member), 'g', 6)); },
                         [edit, &member] { return StoreNumber(edit, member, ParseLeadingNumber, kNotANumber); }});
}

void FieldBindings::Int(QLineEdit* edit, int& member) {
    bindings_.push_back({[edit, &member] { edit->setText(QString::number(member)); },
                         [edit, &member] { return StoreNumber(edit, member, ParseLeadingInteger, kNotAnInteger); }});
}

void FieldBindings::Text(QLineEdit* edit, std::string& member) {
    // An unchanged text is left alone, so that showing the members while the user types keeps
    // the cursor where it is.
    bindings_.push_back({[edit, &member] {
                             const QString text = QString::fromStdString(member);
                             if (edit->text() != text) edit->setText(text);
                         },
                         [edit, &member] {
                             if (!edit->isReadOnly()) member = edit->text().toStdString();
                             return std::string();
                         }});
}

void FieldBindings::Check(QCheckBox* box, bool& member) {
    bindings_.push_back({[box, &member] { box->setChecked(member); },
                         [box, &member] {
                             member = box->isChecked();
                             return std::string();
                         }});
}

void FieldBindings::Radio(QButtonGroup* group, int& member) {
    bindings_.push_back({[group, &member] {
                             if (QAbstractButton* b = group->button(member)) b->setChecked(true);
                         },
                         [group, &member] {
                             member = group->checkedId();
                             return std::string();
                         }});
}

void FieldBindings::FollowEdits(QLineEdit* edit, int controlId, DialogModel& model) {
    // textEdited comes from the user only, so showing the members again does not recurse.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, controlId, &model] {
        Store();
        model.OnEditChange(controlId);
        Load();
    });
}

void FieldBindings::Load() const {
    for (const Binding& b : bindings_) b.load();
}

std::string FieldBindings::Store() const {
    for (const Binding& b : bindings_) {
        if (std::string problem = b.store(); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace korvi
