#include "app/FieldBindings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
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

/// Reads a whole trimmed text as a number of type T with parse (a leading-number parser: never
/// "inf", "nan" or hexadecimal), refusing anything after the number and a value T cannot hold.
/// Returns the message on failure, leaving value alone.
template <typename T>
std::string ReadHeld(const QLineEdit* edit, T& value, LeadingNumber (*parse)(std::string_view), const char* message) {
    const std::string text = edit->text().trimmed().toStdString();
    const LeadingNumber number = parse(text);
    const bool whole = number.status != NumberStatus::Missing && number.length == text.size();
    std::string problem = whole ? CheckHeld<T>(number) : message;
    if (problem.empty()) value = static_cast<T>(number.value);
    return problem;
}

/// Stores an edit's number into member; on failure focuses the edit and returns the message.
template <typename T>
std::string StoreNumber(QLineEdit* edit, T& member, LeadingNumber (*parse)(std::string_view), const char* message) {
    if (edit->isReadOnly()) return {};
    std::string problem = ReadHeld(edit, member, parse, message);
    if (!problem.empty()) {
        edit->setFocus();
        edit->selectAll();
    }
    return problem;
}

/// The typing side of a number binding: reads the edit quietly and returns what shows the
/// member afterwards. A text that is no number yet stays while the model leaves its member.
template <typename T>
std::function<void()> FollowNumber(QLineEdit* edit, T& member, LeadingNumber (*parse)(std::string_view),
                                   const char* message, std::function<void()> show) {
    const bool read = !edit->isReadOnly() && ReadHeld(edit, member, parse, message).empty();
    const T before = member;
    return [edit, &member, parse, message, read, before, show = std::move(show)] {
        if (!read && member == before) return;
        T shown{};
        if (ReadHeld(edit, shown, parse, message).empty() && shown == member) return;
        show();
    };
}

}  // namespace

bool FieldBindings::ReadNumber(const QLineEdit* edit, float& value) {
    return ReadHeld(edit, value, ParseLeadingNumber, kNotANumber).empty();
}

bool FieldBindings::ReadNumber(const QLineEdit* edit, int& value) {
    return ReadHeld(edit, value, ParseLeadingInteger, kNotAnInteger).empty();
}

void FieldBindings::Float(QLineEdit* edit, float& member) {
    const auto load = [edit, &member] { edit->setText(QString::number(static_cast<double>(member), 'g', 6)); };
    bindings_.push_back({load, [edit, &member] { return StoreNumber(edit, member, ParseLeadingNumber, kNotANumber); },
                         [edit, &member, load] { return FollowNumber(edit, member, ParseLeadingNumber, kNotANumber, load); }});
}

void FieldBindings::Int(QLineEdit* edit, int& member) {
    const auto load = [edit, &member] { edit->setText(QString::number(member)); };
    bindings_.push_back(
        {load, [edit, &member] { return StoreNumber(edit, member, ParseLeadingInteger, kNotAnInteger); },
         [edit, &member, load] { return FollowNumber(edit, member, ParseLeadingInteger, kNotAnInteger, load); }});
}

void FieldBindings::Text(QLineEdit* edit, std::string& member) {
    // An unchanged text is left alone, so that showing the members while the user types keeps
    // the cursor where it is.
    const auto load = [edit, &member] {
        const QString text = QString::fromStdString(member);
        if (edit->text() != text) edit->setText(text);
    };
    const auto store = [edit, &member] {
        if (!edit->isReadOnly()) member = edit->text().toStdString();
        return std::string();
    };
    bindings_.push_back({load, store, [load, store] {
                             store();
                             return std::function<void()>(load);
                         }});
}

void FieldBindings::Check(QCheckBox* box, bool& member) {
    const auto load = [box, &member] { box->setChecked(member); };
    const auto store = [box, &member] {
        member = box->isChecked();
        return std::string();
    };
    bindings_.push_back({load, store, [load, store] {
                             store();
                             return std::function<void()>(load);
                         }});
}

void FieldBindings::Label(QLabel* label, const std::string& member) {
    const auto load = [label, &member] { label->setText(QString::fromStdString(member)); };
    bindings_.push_back({load, [] { return std::string(); }, [load] { return std::function<void()>(load); }});
}

void FieldBindings::Radio(QButtonGroup* group, int& member) {
    const auto load = [group, &member] {
        if (QAbstractButton* b = group->button(member)) b->setChecked(true);
    };
    const auto store = [group, &member] {
        member = group->checkedId();
        return std::string();
    };
    bindings_.push_back({load, store, [load, store] {
                             store();
                             return std::function<void()>(load);
                         }});
}

void FieldBindings::FollowEdits(QLineEdit* edit, int controlId, DialogModel& model) {
    // textEdited comes from the user only, so showing the members again does not recurse.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, controlId, &model] { EditChanged(controlId, model); });
}

void FieldBindings::EditChanged(int controlId, DialogModel& model) {
    std::vector<std::function<void()>> shows;
    shows.reserve(bindings_.size());
    for (const Binding& b : bindings_) shows.push_back(b.follow());
    model.OnEditChange(controlId);
    for (const auto& show : shows) show();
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
