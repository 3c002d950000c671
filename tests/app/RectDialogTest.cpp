// The attribute dialog on the screen: it shows the record, recalculates while the user types,
// steps by the keys held, takes a material from its list, stores what was typed on OK and
// deletes with its delete button.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstring>

#include "app/DialogFactory.h"
#include "app/RectDialog.h"
#include "document/CKorviDoc.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"
#include "platform/headless/ScriptedUiServices.h"

using namespace korvi;

namespace {

// Object names are the decimal control numbers. The result is null for an unknown id, and the
// tests use it unchecked.
QLineEdit* Edit(QWidget& dialog, int id) { return dialog.findChild<QLineEdit*>(QString::number(id)); }

// The label must match exactly, inner spaces included; null if there is no such button.
QPushButton* Button(QWidget& dialog, const char* text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (b->text() == QString::fromUtf8(text)) return b;
    }
    return nullptr;
}

/// A table of two rectangles side by side, both of material 1.
struct DialogRig {
    korvi::Section section;
    // An alias into section, so what the tests write or read through table is the same data the
    // dialog models are built on. It must stay declared after section.
    Rect& table = section.Rects;
    ProcessState state;
    ScriptedUiServices ui;

    DialogRig() {
        // Slot 0 spans 0..100 and slot 1 spans 100..200, so they share the edge at x = 100, while
        // the left edge of slot 0 and the right edge of slot 1 are free.
        for (const float x : {0.0f, 100.0f}) {
            RectItem& r = table.Item(table.AppendSlot());
            r.X1 = x;
            r.X2 = x + 100;
            r.Y1 = 0;
            r.Y2 = 200;
            r.NX = r.NY = 1;
            r.Material = 1;
            // The name is copied from catalogue entry 1 to agree with Material = 1.
            StoreField(r.Name, kNameBytes, FieldBytes(section.Catalogue.Names[1], kCatalogueNameBytes));
            for (int s = 0; s < 4; ++s) {
                // The record's texts are fixed-size GBK fields, so the UTF-8 literal is converted
                // before it is stored; "?" needs no conversion.
                StoreField(r.KindText[s], kKindTextBytes, Utf8ToGbk("内  部边界"));
                StoreField(r.AlphaText[s], kAlphaTextBytes, "?");
            }
        }
    }
};

}  // namespace

// Each test pairs a CRectDlg model, which holds the values and rules, with a RectDialog showing
// it. ShowMembers fills the controls before they are used, and the table changes only when the
// test calls WriteInto after the dialog has closed.
class RectDialogTest : public QObject {
    Q_OBJECT

private slots:
    void theFactoryMakesTheAttributeDialog() {
        DialogRig s;
        CRectDlg model(s.section, 0, s.state, s.ui);
        const auto dialog = MakeDialogFor(model, s.ui, nullptr);
        QVERIFY(dynamic_cast<RectDialog*>(dialog.get()));
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8(CRectDlg::kCaption));
    }

    void typingStepsAndAThirdKindSideAreStoredOnOk() {
        DialogRig s;
        // Deliberately not the rectangle's material: the check for 1 below then shows that opening
        // the dialog took the material over from the record.
        s.state.CurrentMaterial = 5;
        CRectDlg model(s.section, 1, s.state, s.ui);
        RectDialog dialog(model, s.ui, nullptr);
        dialog.ShowMembers();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(s.state.CurrentMaterial, 1);
        QCOMPARE(Edit(dialog, CRectDlg::kWidthId)->text(), QStringLiteral("100"));
        // The number shown is the slot index counted from 0, so the second rectangle reads 1.
        QCOMPARE(Edit(dialog, CRectDlg::kNoId)->text(), QStringLiteral("1"));
        QVERIFY(Edit(dialog, CRectDlg::kNoId)->isReadOnly());

        // The right edge typed: width and dx follow.
        QLineEdit* x2 = Edit(dialog, CRectDlg::kX2Id);
        // The dialog recalculates while keys arrive. With the left edge at 100, a right edge of
        // 350 gives the width 250, and 5 divisions then give dx = 250 / 5 = 50.
        x2->selectAll();
        QTest::keyClicks(x2, QStringLiteral("350"));
        QCOMPARE(x2->text(), QStringLiteral("350"));
        QCOMPARE(Edit(dialog, CRectDlg::kWidthId)->text(), QStringLiteral("250"));
        QLineEdit* nx = Edit(dialog, CRectDlg::kNXId);
        nx->selectAll();
        QTest::keyClicks(nx, QStringLiteral("5"));
        QCOMPARE(Edit(dialog, CRectDlg::kDxId)->text(), QStringLiteral("50"));

        // Ctrl held: "+" beside "左" adds 10 mm; the scripted Caps Lock gives 0.5 mm on "下".
        s.ui.SetKeys(true, false, false);
        QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("1074")), Qt::LeftButton);
        QCOMPARE(Edit(dialog, CRectDlg::kX1Id)->text(), QStringLiteral("110"));
        QCOMPARE(Edit(dialog, CRectDlg::kWidthId)->text(), QStringLiteral("240"));
        QCOMPARE(Edit(dialog, CRectDlg::kDxId)->text(), QStringLiteral("48"));
        s.ui.SetKeys(false, false, true);
        // The bottom edge goes from 0 down to -0.5, which raises the height to 200 - (-0.5) =
        // 200.5.
        QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("1081")), Qt::LeftButton);
        QCOMPARE(Edit(dialog, CRectDlg::kY1Id)->text(), QStringLiteral("-0.5"));
        QCOMPARE(Edit(dialog, CRectDlg::kHeightId)->text(), QStringLiteral("200.5"));

        // A material from the list.
        auto* list = dialog.findChild<QListWidget*>(QString::number(CRectDlg::kMaterialListId));
        QCOMPARE(list->count(), 7);
        // List rows count from 0 and materials from 1: row 0 is material 1, and the click on row 3
        // below selects material 4.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->item(3)->text(), QStringLiteral("聚苯板        "));
        // An item view receives its mouse events on the viewport, and visualItemRect is given in
        // viewport coordinates, so the click goes there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        QCOMPARE(s.state.CurrentMaterial, 4);
        QCOMPARE(Edit(dialog, CRectDlg::kConductivityId)->text(), QStringLiteral("0.04"));

        // The right side (row 2): third kind, Tf 20, alpha typed, its heat-flow check box.
        auto* kind = dialog.findChild<QComboBox*>(QString::number(CRectDlg::kKindIds[Right]));
        kind->setCurrentIndex(0);
        auto* alpha = dialog.findChild<QComboBox*>(QString::number(CRectDlg::kAlphaIds[Right]));
        // The leading space survives in the stored text, while the number read from it is still
        // 8.7; both are checked below.
        alpha->lineEdit()->setText(QStringLiteral(" 8.7"));
        Edit(dialog, CRectDlg::kTempIds[Right])->setText(QStringLiteral("20"));
        dialog.findChild<QCheckBox*>(QString::number(CRectDlg::kHeatFlowIds[Right]))->setChecked(true);
        QTest::mouseClick(Button(dialog, "修        改"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(s.ui.Messages().empty());
        model.WriteInto(s.table);  // the caller writes what the dialog confirmed

        const RectItem& r = s.table.Item(1);
        QCOMPARE(r.X1, 110.0f);
        QCOMPARE(r.X2, 350.0f);
        QCOMPARE(r.Y1, -0.5f);
        QCOMPARE(r.NX, 5);
        QCOMPARE(int(r.Material), 4);
        QCOMPARE(r.Kind[Right], int(ThirdKind));
        QCOMPARE(FieldToUtf8(r.KindText[Right], kKindTextBytes), std::string("第三类边界"));
        QCOMPARE(FieldToUtf8(r.AlphaText[Right], kAlphaTextBytes), std::string(" 8.7"));
        QCOMPARE(r.Alpha[Right], 8.7f);
        QCOMPARE(r.Temp[Right], 20.0f);
        QCOMPARE(r.HeatFlowFlag[Right], 1);
        QCOMPARE(r.Kind[Left], int(Internal));
        // The neighbour shared X1 = 100 with nobody; its X2 = 200 stays.
        QCOMPARE(s.table.Item(0).X2, 100.0f);
    }

    // A count of 1001 is refused with one message. The dialog stays open and the record keeps its
    // count of 1.
    void aMeshCountOutOfRangeKeepsTheDialogOpen() {
        DialogRig s;
        CRectDlg model(s.section, 0, s.state, s.ui);
        RectDialog dialog(model, s.ui, nullptr);
        dialog.ShowMembers();
        dialog.show();
        Edit(dialog, CRectDlg::kNYId)->setText(QStringLiteral("1001"));
        dialog.accept();
        QCOMPARE(s.ui.Messages().size(), std::size_t(1));
        QVERIFY(dialog.isVisible());
        QCOMPARE(s.table.Item(0).NY, 1);
        dialog.reject();
    }

    // Each row runs the test below once. The edges chosen are the outer ones, the left of slot 0
    // and the right of slot 1, so the accepted values -50.5 and 250 move no shared edge and cannot
    // run into the neighbour.
    void aCoordinateIsStoredAsTypedOrRefused_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("stored");     // with no message
        QTest::addColumn<QString>("refusal");  // else the message, nothing stored
        const QString notANumber = QStringLiteral("请输入一个数。");
        QTest::newRow("signed decimal") << 0 << int(CRectDlg::kX1Id) << "-50.5" << -50.5f << QString();
        QTest::newRow("whole number") << 1 << int(CRectDlg::kX2Id) << "250" << 250.0f << QString();
        QTest::newRow("beyond the range") << 1 << int(CRectDlg::kX2Id) << "1e9" << 0.0f
                                          << QStringLiteral("“右”中请输入绝对值不大于 100000 mm 的数。");
        QTest::newRow("letters after it") << 1 << int(CRectDlg::kX2Id) << "12abc" << 0.0f << notANumber;
        QTest::newRow("empty") << 1 << int(CRectDlg::kX2Id) << "" << 0.0f << notANumber;
    }

    void aCoordinateIsStoredAsTypedOrRefused() {
        QFETCH(int, slot);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(float, stored);
        QFETCH(QString, refusal);
        DialogRig s;
        // A copy by value, compared byte for byte at the end to show that a refusal leaves the
        // whole table alone.
        const Rect before = s.table;
        CRectDlg model(s.section, slot, s.state, s.ui);
        RectDialog dialog(model, s.ui, nullptr);
        dialog.ShowMembers();
        dialog.show();
        QLineEdit* edit = Edit(dialog, field);
        // The edit is emptied first because typing an empty text sends no key; the "empty" row
        // would otherwise keep the old number and be accepted.
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, typed);
        // Without this check, an edit that swallowed letters would turn "12abc" into 12 and the
        // refusal would not be tested.
        QCOMPARE(edit->text(), typed);  // every character goes in as typed
        QTest::mouseClick(Button(dialog, "修        改"), Qt::LeftButton);
        if (refusal.isEmpty()) {
            QVERIFY(s.ui.Messages().empty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            model.WriteInto(s.table);
            const RectItem& r = s.table.Item(slot);
            // The rows use only these two fields, so whatever is not the left edge is the right
            // one.
            QCOMPARE(field == CRectDlg::kX1Id ? r.X1 : r.X2, stored);
            return;
        }
        QCOMPARE(s.ui.Messages().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(s.ui.Messages().front()), refusal);
        QVERIFY(dialog.isVisible());  // open for the user to mend it
        dialog.reject();
        QVERIFY(std::memcmp(&before, &s.table, sizeof before) == 0);
    }

    void anEdgeMovedOverTheNeighbourAcrossItIsRefusedNamingIt() {
        // The shipped wall corner: rectangle 3's right edge at 400 is rectangle 4's right edge
        // too, which would move along, and rectangle 5's left edge, which would not.
        ViewGeometry view;
        ScriptedUiServices ui;
        CKorviDoc document(view, ui);
        QVERIFY(document.OnOpenDocument(KORVI_EXAMPLES_DIR "/wall-corner.kvd"));
        const Rect before = document.Section().Rects;
        CRectDlg model(document.Section(), 3, document.State(), ui);
        RectDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        dialog.show();
        QLineEdit* x2 = Edit(dialog, CRectDlg::kX2Id);
        QCOMPARE(x2->text(), QStringLiteral("400"));
        x2->selectAll();
        // At 410, rectangle 3 would reach 10 mm into rectangle 5, which begins at 400. The message
        // has to name 5, not 4, because 4 shares the moved edge and would go along with it.
        QTest::keyClicks(x2, QStringLiteral("410"));
        QTest::mouseClick(Button(dialog, "修        改"), Qt::LeftButton);
        QCOMPARE(ui.Messages().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ui.Messages().front()),
                 QStringLiteral("修改后第 3 个矩形将与第 5 个矩形有交叉，请修改坐标 ！"));
        QVERIFY(dialog.isVisible());
        dialog.reject();
        QVERIFY(std::memcmp(&before, &document.Section().Rects, sizeof before) == 0);
    }

    void deleteMarksTheSlotAndCloses() {
        DialogRig s;
        CRectDlg model(s.section, 0, s.state, s.ui);
        RectDialog dialog(model, s.ui, nullptr);
        dialog.ShowMembers();
        dialog.show();
        // On OK an empty coordinate is refused with a message, so the empty message list at the
        // end shows that deleting skips that check.
        Edit(dialog, CRectDlg::kX1Id)->setText(QString());  // nothing is read back on delete
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::number(CRectDlg::kDeleteId)), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(model.IsDeleted());
        // Closing the dialog only marks the model as deleted; the slot in the table is marked by
        // this call.
        model.WriteInto(s.table);
        QVERIFY(s.table.IsDeleted(0));
        QCOMPARE(s.table.Item(0).X1, 0.0f);
        QVERIFY(s.ui.Messages().empty());
    }
};

QTEST_MAIN(RectDialogTest)
#include "RectDialogTest.moc"
