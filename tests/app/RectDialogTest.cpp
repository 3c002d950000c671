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

#include "app/DialogFactory.h"
#include "app/RectDialog.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"
#include "platform/headless/ScriptedUiServices.h"

using namespace korvi;

namespace {

QLineEdit* Edit(QWidget& dialog, int id) { return dialog.findChild<QLineEdit*>(QString::number(id)); }

QPushButton* Button(QWidget& dialog, const char* text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (b->text() == QString::fromUtf8(text)) return b;
    }
    return nullptr;
}

/// A table of two rectangles side by side, both of material 1.
struct DialogRig {
    korvi::Section section;
    Rect& table = section.Rects;
    ProcessState state;
    ScriptedUiServices ui;

    DialogRig() {
        for (const float x : {0.0f, 100.0f}) {
            RectItem& r = table.Item(table.AppendSlot());
            r.X1 = x;
            r.X2 = x + 100;
            r.Y1 = 0;
            r.Y2 = 200;
            r.NX = r.NY = 1;
            r.Material = 1;
            StoreField(r.Name, kNameBytes, FieldBytes(section.Catalogue.Names[1], kCatalogueNameBytes));
            for (int s = 0; s < 4; ++s) {
                StoreField(r.KindText[s], kKindTextBytes, Utf8ToGbk("内  部边界"));
                StoreField(r.AlphaText[s], kAlphaTextBytes, "?");
            }
        }
    }
};

}  // namespace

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
        s.state.CurrentMaterial = 5;
        CRectDlg model(s.section, 1, s.state, s.ui);
        RectDialog dialog(model, s.ui, nullptr);
        dialog.ShowMembers();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(s.state.CurrentMaterial, 1);
        QCOMPARE(Edit(dialog, CRectDlg::kWidthId)->text(), QStringLiteral("100"));
        QCOMPARE(Edit(dialog, CRectDlg::kNoId)->text(), QStringLiteral("1"));
        QVERIFY(Edit(dialog, CRectDlg::kNoId)->isReadOnly());

        // The right edge typed: width and dx follow; letters do not go into a coordinate.
        QLineEdit* x2 = Edit(dialog, CRectDlg::kX2Id);
        x2->selectAll();
        QTest::keyClicks(x2, QStringLiteral("3a50"));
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
        QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("1081")), Qt::LeftButton);
        QCOMPARE(Edit(dialog, CRectDlg::kY1Id)->text(), QStringLiteral("-0.5"));
        QCOMPARE(Edit(dialog, CRectDlg::kHeightId)->text(), QStringLiteral("200.5"));

        // A material from the list.
        auto* list = dialog.findChild<QListWidget*>(QString::number(CRectDlg::kMaterialListId));
        QCOMPARE(list->count(), 7);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->item(3)->text(), QStringLiteral("聚苯板        "));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        QCOMPARE(s.state.CurrentMaterial, 4);
        QCOMPARE(Edit(dialog, CRectDlg::kConductivityId)->text(), QStringLiteral("0.04"));

        // The right side (row 2): third kind, Tf 20, alpha typed, its heat-flow check box.
        auto* kind = dialog.findChild<QComboBox*>(QString::number(CRectDlg::kKindIds[Right]));
        kind->setCurrentIndex(0);
        auto* alpha = dialog.findChild<QComboBox*>(QString::number(CRectDlg::kAlphaIds[Right]));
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

    void deleteMarksTheSlotAndCloses() {
        DialogRig s;
        CRectDlg model(s.section, 0, s.state, s.ui);
        RectDialog dialog(model, s.ui, nullptr);
        dialog.ShowMembers();
        dialog.show();
        Edit(dialog, CRectDlg::kX1Id)->setText(QString());  // nothing is read back on delete
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::number(CRectDlg::kDeleteId)), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(model.IsDeleted());
        model.WriteInto(s.table);
        QVERIFY(s.table.IsDeleted(0));
        QCOMPARE(s.table.Item(0).X1, 0.0f);
        QVERIFY(s.ui.Messages().empty());
    }
};

QTEST_MAIN(RectDialogTest)
#include "RectDialogTest.moc"
