#include "app/FieldBindings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>

#include "platform/DialogModel.h"

namespace korvi {
namespace {

const char* const kNotANumber = "请输入一个数。";
const char* const kNotAnInteger = "请输入一个整数。";

/// Reads a number from an edit; on failure focuses it and returns the message.
template <typename T, typename Parse>
std::string StoreNumber(QLineEdit* edit, T& member, Parse parse, const char* message) {
    if (edit->isReadOnly()) return {};
    bool ok = false;
    const T value = parse(edit->text().trimmed(), &ok);
    if (!ok) {
        edit->setFocus();
        edit->selectAll();
        return message;
    }
    member = value;
    return {};
}

}  // namespace

void FieldBindings::Float(QLineEdit* edit, float& member) {
    bindings_.push_back({[edit, &member] { edit->setText(QString::number(static_cast<double>(member), 'g', 6)); },
                         [edit, &member] {
                             return StoreNumber(edit, member, [](const QString& t, bool* ok) { return QLocale::c().toFloat(t, ok); },
                                                kNotANumber);
                         }});
}

void FieldBindings::Int(QLineEdit* edit, int& member) {
    bindings_.push_back({[edit, &member] { edit->setText(QString::number(member)); },
                         [edit, &member] {
                             return StoreNumber(edit, member, [](const QString& t, bool* ok) { return QLocale::c().toInt(t, ok); },
                                                kNotAnInteger);
                         }});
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
