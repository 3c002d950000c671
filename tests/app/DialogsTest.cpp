// The Qt dialogs of the dialog models: controls show the members, OK stores and validates
// (keeping the dialog open on a failure), Cancel leaves the members and runs OnCancel.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "AppTestSupport.h"
#include "app/DialogFactory.h"
#include "app/EndConditionDialog.h"
#include "app/FieldBindings.h"
#include "app/MaterialDialog.h"
#include "app/ScaleBoundsDialog.h"

using namespace korvi;

namespace {

// Controls carry their id in decimal as object name, so id 1039 is found as "1039". findChild
// gives null when no edit has that name, so pass only ids of edits the dialog creates.
QLineEdit* Edit(QWidget& dialog, int id) { return dialog.findChild<QLineEdit*>(QString::number(id)); }

/// A model that is none of the program's dialogs.
class OtherModel : public DialogModel {
public:
    // Must stay an id that MakeDialogFor has no dialog for, because eachModelGetsItsOwnDialog
    // relies on getting null for this model.
    int DialogId() const override { return 999; }
    void OnCancel() override { cancelled = true; }
    // Set only by OnCancel, so a test can see that the cancel path ran even though no dialog
    // appeared.
    bool cancelled = false;
};

}  // namespace

// Each test puts a model on the stack, wraps it in its dialog, drives the controls as a user
// would, and then reads the model back. Most call accept() or reject() directly and need no event
// loop; only the RunModal test enters one.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for each data row, so counts of
    // messages always start from zero.
    void init() {
        messages.clear();
        // The view is copied into an owned string, since the text behind it need not outlive the
        // call. The messages are collected here for the tests to compare.
        ui.SetMessageHook([this](std::string_view text) { messages.emplace_back(text); });
    }

    void endConditionsShowAndStoreTheirMembers() {
        CEndConditionDlg model;
        model.m_Tolerance = 0.000005f;
        model.m_MaxRepeat = 800000;
        EndConditionDialog dialog(model, ui, nullptr);
        // The dialog is never shown in this test, so the members are put into the controls
        // explicitly.
        dialog.ShowMembers();
        // The float appears in the short general format: 0.000005 becomes "5e-06", while 800000 in
        // the integer field stays in full digits.
        QCOMPARE(Edit(dialog, 1039)->text(), QStringLiteral("5e-06"));
        QCOMPARE(Edit(dialog, 1040)->text(), QStringLiteral("800000"));
        auto* directSolve = dialog.findChild<QCheckBox*>(QString::number(CEndConditionDlg::kDirectSolveId));
        QVERIFY(directSolve);
        QCOMPARE(directSolve->text(), QStringLiteral("直接求解"));
        QVERIFY(directSolve->isChecked());
        Edit(dialog, 1039)->setText(QStringLiteral("0.0001"));
        Edit(dialog, 1040)->setText(QStringLiteral("200000"));
        directSolve->setChecked(false);
        dialog.accept();
        // A dialog's result is Rejected until it is accepted, so this shows that validation passed
        // and accept() went through to the end.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(model.m_Tolerance, 0.0001f);
        QCOMPARE(model.m_MaxRepeat, 200000);
        QVERIFY(!model.m_DirectSolve);
        QVERIFY(messages.empty());
    }

    void aValueOutOfRangeKeepsTheDialogOpenWithItsMessage_data() {
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("maxRepeat");
        QTest::addColumn<QString>("message");
        // Only one field is bad in each row; the other holds 0.0001 or 200000, which the
        // round-trip test above stores without complaint. An empty message means that the wording
        // is not compared, only that exactly one message came.
        QTest::newRow("tolerance too large") << "0.5" << "200000" << "";
        QTest::newRow("cap too small") << "0.0001" << "99999" << "";
        QTest::newRow("not a number") << "abc" << "200000" << "请输入一个数。";
        QTest::newRow("not an integer") << "0.0001" << "2.5" << "请输入一个整数。";
    }

    void aValueOutOfRangeKeepsTheDialogOpenWithItsMessage() {
        QFETCH(QString, tolerance);
        QFETCH(QString, maxRepeat);
        QFETCH(QString, message);
        CEndConditionDlg model;
        EndConditionDialog dialog(model, ui, nullptr);
        // The dialog has to be visible beforehand, because staying visible after accept() is the
        // evidence that it was kept open.
        dialog.show();
        Edit(dialog, 1039)->setText(tolerance);
        Edit(dialog, 1040)->setText(maxRepeat);
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.size(), std::size_t{1});
        if (!message.isEmpty()) QCOMPARE(QString::fromStdString(messages.front()), message);
    }

    void materialDialogSelectsTheCheckedRow() {
        ProcessState state;
        state.CurrentMaterial = 3;
        CMaterialDlg model(state, MaterialCatalogue::Default());
        MaterialDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        // Radio ids do not run in step with rows: 1009 is row 3 but 1012 is row 7. CurrentMaterial
        // holds the row counted from 1.
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("1009"))->isChecked());  // row 3
        QCOMPARE(Edit(dialog, 1032)->text(), QString::fromStdString(model.m_Names[0]));
        QCOMPARE(Edit(dialog, 1018)->text(), QStringLiteral("1.74"));
        dialog.findChild<QRadioButton*>(QStringLiteral("1012"))->click();  // row 7
        Edit(dialog, 1024)->setText(QStringLiteral("0.5"));
        dialog.accept();
        QCOMPARE(state.CurrentMaterial, 7);
        // The conductivity edits do run in step: 1018 is row 1, 1020 row 3 and 1024 row 7. The
        // array counts from 0, so row 7 is index 6.
        QCOMPARE(model.m_Conductivity[6], 0.5f);
    }

    void cancellingTheMaterialDialogEndsTheDrawMode() {
        ProcessState state;
        state.EditMode = EditMode::ModeDraw;
        CMaterialDlg model(state, MaterialCatalogue::Default());
        MaterialDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        Edit(dialog, 1024)->setText(QStringLiteral("0.5"));
        // reject() has to do two things: reach the model's OnCancel, which ends the draw mode, and
        // leave the 0.5 typed above out of the model.
        dialog.reject();
        QCOMPARE(state.EditMode, EditMode::ModeNone);
        // 1.0 is the value row 7 received from the default catalogue, so it shows that nothing was
        // stored.
        QCOMPARE(model.m_Conductivity[6], 1.0f);
    }

    void scaleBoundsShowTheSideTemperaturesReadOnly() {
        CScaleBoundsDlg model;
        model.m_High = 20;
        model.m_Low = -10;
        model.m_OutsideMax = 21.5f;
        model.m_OutsideMin = -12;
        model.m_HasOutside = true;
        ScaleBoundsDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        QCOMPARE(Edit(dialog, 1047)->text(), QStringLiteral("21.5"));
        QVERIFY(Edit(dialog, 1047)->isReadOnly());
        Edit(dialog, 1045)->setText(QStringLiteral("25"));
        // Read-only stops a user's typing but not setText, so this forces a differing text into
        // the control. m_OutsideMax remaining 21.5 then proves that the field is shown but never
        // stored.
        Edit(dialog, 1047)->setText(QStringLiteral("99"));
        dialog.accept();
        QCOMPARE(model.m_High, 25.0f);
        QCOMPARE(model.m_OutsideMax, 21.5f);
    }

    void scaleBoundsSayWhenNoSideImposesATemperature() {
        CScaleBoundsDlg model;
        model.m_High = 20;
        model.m_Low = -10;
        model.m_HasOutside = false;
        ScaleBoundsDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        for (int id : {CScaleBoundsDlg::kOutsideMaxId, CScaleBoundsDlg::kOutsideMinId}) {
            QCOMPARE(Edit(dialog, id)->text(), QString::fromUtf8(CScaleBoundsDlg::kNoOutsideText));
            QVERIFY(Edit(dialog, id)->isReadOnly());
        }
        // The two side fields now hold words instead of numbers. Accepting must not parse them, or
        // the "not a number" message would appear and the new lower bound would be refused.
        Edit(dialog, 1046)->setText(QStringLiteral("-5"));
        dialog.accept();
        QVERIFY(messages.empty());
        QCOMPARE(model.m_Low, -5.0f);
        QCOMPARE(model.m_OutsideMin, 0.0f);
    }

    void eachModelGetsItsOwnDialog() {
        ProcessState state;
        CMaterialDlg material(state, MaterialCatalogue::Default());
        CEndConditionDlg end;
        CScaleBoundsDlg bounds;
        QVERIFY(dynamic_cast<MaterialDialog*>(MakeDialogFor(material, ui, nullptr).get()));
        QVERIFY(dynamic_cast<EndConditionDialog*>(MakeDialogFor(end, ui, nullptr).get()));
        QVERIFY(dynamic_cast<ScaleBoundsDialog*>(MakeDialogFor(bounds, ui, nullptr).get()));
        OtherModel other;
        QVERIFY(!MakeDialogFor(other, ui, nullptr));
        // With no dialog to show, RunModal must return Cancel and still call the model's OnCancel,
        // so the caller sees the same outcome as a cancelled dialog.
        QCOMPARE(ui.RunModal(other), DialogResult::Cancel);
        QVERIFY(other.cancelled);
    }

    void runModalAnswersWithTheButtonPressed() {
        CEndConditionDlg model;
        model.m_Tolerance = 0.001f;
        model.m_MaxRepeat = 100000;
        // RunModal blocks until the dialog closes, so the input is queued first; the zero timer
        // fires once the modal loop runs. QVERIFY in here returns from the lambda only, not from
        // the test.
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("1040"))->setText(QStringLiteral("300000"));
            dialog->accept();
        });
        QCOMPARE(ui.RunModal(model), DialogResult::Ok);
        QCOMPARE(model.m_MaxRepeat, 300000);
    }

    void numberFieldsTakeTheWholeTextAsOneFiniteNumber_data() {
        QTest::addColumn<QString>("text");
        // "stored" speaks of the integer field only. floatValue is the expected float where
        // floatMessage is empty; elsewhere it is not compared.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<float>("floatValue");
        QTest::addColumn<QString>("floatMessage");
        QTest::addColumn<QString>("intMessage");
        const QString number = QStringLiteral("请输入一个数。");
        const QString integer = QStringLiteral("请输入一个整数。");
        const QString floatRange = QStringLiteral("请输入一个介于 -3.40282e+38 和 3.40282e+38 之间的数。");
        const QString intRange = QStringLiteral("请输入一个介于 -2147483648 和 2147483647 之间的整数。");
        QTest::newRow("plain") << "12" << true << 12.0f << "" << "";
        QTest::newRow("blanks around") << "  -7 " << true << -7.0f << "" << "";
        QTest::newRow("fraction") << "0.25" << false << 0.25f << "" << integer;
        QTest::newRow("exponent") << "1e3" << false << 1000.0f << "" << integer;
        QTest::newRow("text after") << "12abc" << false << 0.0f << number << integer;
        QTest::newRow("two numbers") << "1 2" << false << 0.0f << number << integer;
        QTest::newRow("inf") << "inf" << false << 0.0f << number << integer;
        QTest::newRow("nan") << "nan" << false << 0.0f << number << integer;
        QTest::newRow("hex") << "0x10" << false << 0.0f << number << integer;
        QTest::newRow("empty") << "" << false << 0.0f << number << integer;
        // 1e39 fits a double but not a float, and -1e400 fits neither; both get the range message,
        // whereas a typed "inf" counts as no number. The integer field refuses the exponent form
        // before any range matters.
        QTest::newRow("beyond float") << "1e39" << false << 0.0f << floatRange << integer;
        QTest::newRow("beyond double") << "-1e400" << false << 0.0f << floatRange << integer;
        QTest::newRow("beyond int") << "99999999999" << false << 1e11f << "" << intRange;
    }

    void numberFieldsTakeTheWholeTextAsOneFiniteNumber() {
        QFETCH(QString, text);
        QFETCH(bool, stored);
        QFETCH(float, floatValue);
        QFETCH(QString, floatMessage);
        QFETCH(QString, intMessage);
        QLineEdit edit;
        // No row expects -1, so finding it afterwards shows that a failed Store left the variable
        // untouched.
        float f = -1;
        FieldBindings floats;
        floats.Float(&edit, f);
        edit.setText(text);
        QCOMPARE(QString::fromStdString(floats.Store()), floatMessage);
        QCOMPARE(f, floatMessage.isEmpty() ? floatValue : -1.0f);
        int i = -1;
        FieldBindings ints;
        ints.Int(&edit, i);
        edit.setText(text);
        QCOMPARE(QString::fromStdString(ints.Store()), intMessage);
        // The cast runs only for stored rows. For "beyond int" it would convert 1e11 to int, which
        // is undefined behaviour.
        QCOMPARE(i, stored ? static_cast<int>(floatValue) : -1);
    }

    void materialDialogRefusesAConductivityTheCalculationCannotUse() {
        ProcessState state;
        CMaterialDlg model(state, MaterialCatalogue::Default());
        MaterialDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        dialog.show();
        // "0" parses as a number, so the refusal comes from the model's own check of the
        // conductivity, and its message names the row.
        Edit(dialog, 1020)->setText(QStringLiteral("0"));  // row 3
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(messages.front()), QStringLiteral("第 3 种材料的导热系数 0 W/(m*K) 不是正的有限数 ！"));
    }

    void checkBoxesBindToBoolMembers() {
        QCheckBox box;
        bool member = true;
        FieldBindings bindings;
        bindings.Check(&box, member);
        // Load copies the member into the box and Store copies the box back. An empty string from
        // Store means success.
        bindings.Load();
        QVERIFY(box.isChecked());
        box.setChecked(false);
        QCOMPARE(bindings.Store(), std::string());
        QVERIFY(!member);
    }

private:
    QtUiServices ui;
    std::vector<std::string> messages;
};

// Supplies main() with a QApplication, which widgets need. The .moc include has to follow the
// class, since a Q_OBJECT class in a .cpp file gets its meta-object code that way.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
