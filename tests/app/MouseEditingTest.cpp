// Editing with the mouse in the desktop program, with real mouse events on the view: drawing a
// rectangle and giving it its attributes by a right click, the mouse capture around dialogs and
// at the end of the draw mode, and the shipped wall corner built from an empty window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>

#include "AppTestSupport.h"
#include "document/CommandIds.h"
#include "editing/CCopyDlg.h"
#include "editing/CMaterialDlg.h"
#include "editing/CMoveDlg.h"
#include "editing/CRectDlg.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"
#include "model/SectionImage.h"
#include "results/CScaleBoundsDlg.h"
#include "view/ViewCommandIds.h"

using namespace korvi;

namespace {

/// Answers the next modal dialog with what act does to it.
void AnswerNextDialog(QObject* context, std::function<void(QDialog&)> act) {
    // The zero-delay timer fires at the next pass of an event loop, and that is the nested loop of
    // the modal dialog. The answer must therefore be queued before the call that opens the dialog;
    // queued afterwards, it would come too late, since that call is still waiting for the dialog
    // to close.
    QTimer::singleShot(0, context, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failed check returns from this lambda only: the failure is recorded, act is skipped
        // and the test function itself runs on.
        QVERIFY(dialog);
        act(*dialog);
    });
}

// The dialogs name their controls by the decimal control number, so an id finds its widget through
// the object name. A missing control, or one of another widget type, ends the program with qFatal,
// which lets callers use the result without a null check.
template <typename Widget>
Widget* Control(QWidget& dialog, int id) {
    auto* w = dialog.findChild<Widget*>(QString::number(id));
    if (!w) qFatal("no control %d", id);
    return w;
}

/// Types a text into an edit over what it holds, key by key.
void Type(QLineEdit* edit, const QString& text) {
    // With everything selected, the first key replaces the old text. An empty text sends no key,
    // so the old content stays.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Compares the whole label, inner spaces included, and clicks the first button that matches. A
// label that is not found ends the program.
void ClickButton(QWidget& dialog, const char* text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (b->text() == QString::fromUtf8(text)) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    qFatal("no button %s", text);
}

/// One side in the attribute dialog: kind item 0 third, 1 second, 2 first kind, 3 internal.
struct SideEntry {
    int kindItem;
    QString alpha;  // typed into the coefficient's combo ("" leaves it)
    QString temp;   // typed into Tf or Tb ("" leaves it)
    // SetSide writes both check boxes in every case, so an entry that leaves these out clears
    // them; only the two texts can be left untouched.
    bool heatFlow = false;
    bool length = false;
};

// The side number picks the same position in each of the id arrays, so one entry fills one row of
// the dialog.
void SetSide(QDialog& d, int side, const SideEntry& e) {
    const auto s = static_cast<std::size_t>(side);
    Control<QComboBox>(d, CRectDlg::kKindIds[s])->setCurrentIndex(e.kindItem);
    if (!e.alpha.isEmpty()) Type(Control<QComboBox>(d, CRectDlg::kAlphaIds[s])->lineEdit(), e.alpha);
    if (!e.temp.isEmpty()) Type(Control<QLineEdit>(d, CRectDlg::kTempIds[s]), e.temp);
    Control<QCheckBox>(d, CRectDlg::kHeatFlowIds[s])->setChecked(e.heatFlow);
    Control<QCheckBox>(d, CRectDlg::kLengthIds[s])->setChecked(e.length);
}

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

/// The main window at a client size that shows the wall corner at 2 mm per pixel.
struct MouseRig : test::FrameRig {
    MouseRig() {
        test::SetClientSize(View(), QSize(800, 700));
        test::Repaint(View());
    }
    KorviViewWidget& View() { return frame->ViewWidget(); }
    QWidget* Viewport() { return View().viewport(); }

    /// The client pixel of a world point, as the view draws it.
    QPoint At(float x, float y) {
        // Scale is mm per pixel, and y is turned round because client rows count downwards. The
        // casts drop the fraction: at Scale 2, x = 103 gives 51.5 and so 51 pixels before ViewLeft
        // is taken off. A click can thus miss its world point by just under one pixel, which the
        // tests leave to the rounding and snapping of the drawn corners.
        return {static_cast<int>(x / geometry.Scale) - geometry.ViewLeft,
                geometry.ViewTop - static_cast<int>(y / geometry.Scale)};
    }

    /// The draw command with material k of the catalogue chosen in its material dialog.
    void StartDrawing(int k) {
        AnswerNextDialog(frame, [k](QDialog& d) {
            // Materials count from 1 and the radio ids from 0, so material 4 is kRadioIds[3].
            Control<QRadioButton>(d, CMaterialDlg::kRadioIds[static_cast<std::size_t>(k - 1)])->click();
            d.accept();
        });
        // Returns once the queued answer has closed the dialog, so the draw mode and the chosen
        // material can be checked right after it.
        QVERIFY(frame->RunCommand(ID_DRAW_RECT));
        QCOMPARE(document.State().EditMode, EditMode::ModeDraw);
        QCOMPARE(document.State().CurrentMaterial, k);
    }

    /// A rectangle drawn from corner a to corner b: click, move, click.
    void Draw(int material, QPointF a, QPointF b) {
        StartDrawing(material);
        // The first click fixes corner a and starts the rubber band, the second ends it at b. The
        // draw mode ends with the rectangle, which is why each Draw begins with its own
        // StartDrawing. The corners may be any two opposite ones.
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(a.x(), a.y()));
        QTest::mouseMove(Viewport(), At(b.x(), b.y()));
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(b.x(), b.y()));
        QCOMPARE(document.State().EditMode, EditMode::ModeNone);
    }

    /// A right click at a world point, whose attribute dialog is given edit and confirmed.
    void Attributes(QPointF p, std::function<void(QDialog&)> edit) {
        // The edit runs inside the dialog's own loop and the confirming click comes last, so
        // whatever edit sets is in the controls before they are read.
        AnswerNextDialog(frame, [edit = std::move(edit)](QDialog& d) {
            edit(d);
            ClickButton(d, "修        改");
        });
        QTest::mouseClick(Viewport(), Qt::RightButton, {}, At(p.x(), p.y()));
    }
};

std::string Field(const char* bytes, std::size_t size) { return FieldToUtf8(bytes, size); }

/// Compares two records field by field, naming the first that differs.
void CompareRecords(const RectItem& got, const RectItem& want, int slot) {
    // Names the slot in every QVERIFY2 message, since the caller runs this over a whole table.
    const QByteArray where = QByteArray("slot ") + QByteArray::number(slot);
    // Exact float comparison is intended: a corner that has snapped must equal the shipped
    // coordinate, not just come close to it.
    QVERIFY2(got.X1 == want.X1 && got.Y1 == want.Y1 && got.X2 == want.X2 && got.Y2 == want.Y2, where);
    QVERIFY2(got.NX == want.NX && got.NY == want.NY, where + " mesh");
    QVERIFY2(got.Material == want.Material && got.PenStyle == want.PenStyle, where + " material");
    QVERIFY2(got.Conductivity == want.Conductivity && got.Density == want.Density, where + " λ, density");
    QVERIFY2(got.SpecificHeat == want.SpecificHeat, where + " specific heat");
    QCOMPARE(Field(got.Name, kNameBytes), Field(want.Name, kNameBytes));
    QVERIFY2(got.ResistanceFlag == want.ResistanceFlag, where + " main section");
    for (int s = 0; s < 4; ++s) {
        const QByteArray side = where + " side " + QByteArray::number(s);
        QCOMPARE(Field(got.KindText[s], kKindTextBytes), Field(want.KindText[s], kKindTextBytes));
        QCOMPARE(Field(got.AlphaText[s], kAlphaTextBytes), Field(want.AlphaText[s], kAlphaTextBytes));
        QVERIFY2(got.Kind[s] == want.Kind[s], side + " kind");
        QVERIFY2(got.Alpha[s] == want.Alpha[s], side + " alpha");
        QVERIFY2(got.Temp[s] == want.Temp[s], side + " temperature");
        QVERIFY2(got.Flux[s] == want.Flux[s], side + " flux");
        QVERIFY2(got.HeatFlowFlag[s] == want.HeatFlowFlag[s] && got.LengthFlag[s] == want.LengthFlag[s],
                 side + " check boxes");
    }
    // Comes last because it can only say that something differs. It covers what the named checks
    // pass over, such as bytes behind the end of a text, so equal-looking records with different
    // leftovers still fail.
    QVERIFY2(std::memcmp(&got, &want, sizeof got) == 0, where + " bytes");
}

}  // namespace

// Each test builds its own MouseRig, so rectangles, modes and undo steps do not carry over between
// tests. Within a test the steps build on each other, and their order matters.
class MouseEditingTest : public QObject {
    Q_OBJECT

private slots:
    // Makes three changes through the mouse, keeps an image of the section, then walks the undo
    // list back to the empty window and forward again, comparing with that image.
    void drawMoveAndCopyAreUndoneByCtrlZAndRedoneByCtrlY() {
        MouseRig rig;
        rig.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.frame));
        // The corners land on multiples of 10 mm: 103 and 98 become 100, 207 becomes 210 and 204
        // becomes 200.
        rig.Draw(1, {103, 98}, {207, 204});  // 100..210 × 100..200
        // A reference to the live table, used through the move, the copy, undo and redo, so the
        // later checks see each change without fetching it again.
        const Rect& table = rig.document.Section().Rects;
        QCOMPARE(table.Count, 1);

        // Move it 300 mm to the right.
        QVERIFY(rig.frame->RunCommand(ID_MOVE_RECT));
        AnswerNextDialog(rig.frame, [](QDialog& d) {
            Type(Control<QLineEdit>(d, CMoveDlg::kXId), QStringLiteral("300"));
            Type(Control<QLineEdit>(d, CMoveDlg::kYId), QStringLiteral("0"));
            ClickButton(d, "确认");
        });
        // The point lies inside 100..210 × 100..200, so the click picks the rectangle; the left
        // edge then goes from 100 to 100 + 300 = 400.
        QTest::mouseClick(rig.Viewport(), Qt::LeftButton, {}, rig.At(150, 150));
        QCOMPARE(table.Item(0).X1, 400.0f);
        QVERIFY(rig.frame->RunCommand(ID_MOVE_RECT));  // the move mode off

        // Copy it upwards.
        QVERIFY(rig.frame->RunCommand(ID_COPY_RECT));
        AnswerNextDialog(rig.frame, [](QDialog& d) {
            Control<QRadioButton>(d, CCopyDlg::kChoices[0].controlId)->click();  // 向上复制
            ClickButton(d, CopyDirectionDlg::kOkText);
        });
        // The rectangle now spans 400..510, so the click has to follow it to x = 450. The copy
        // starts at Y1 = 200, the top edge of its source, so the two touch without a gap.
        QTest::mouseClick(rig.Viewport(), Qt::LeftButton, {}, rig.At(450, 150));
        QCOMPARE(table.Count, 2);
        QCOMPARE(table.Item(1).Y1, 200.0f);
        QVERIFY(rig.frame->RunCommand(ID_COPY_RECT));
        // Held by value, so undo and redo cannot change what they are compared with.
        const SectionImage drawn = SectionImage::Of(rig.document.Section());
        rig.frame->UpdateCommandUi();
        QCOMPARE(rig.frame->Action(ID_EDIT_UNDO)->statusTip(), Text("恢复：拷贝矩形"));

        // The keys go to the main window, active again after the dialogs.
        rig.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.frame));
        // One key press each for the copy, the move and the drawing. Switching the move and copy
        // modes on and off must not count as steps, or three presses would not reach the empty
        // table.
        for (int k = 0; k < 3; ++k) QTest::keyClick(rig.frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(table.Count, 0);
        QVERIFY(!rig.document.IsModified());  // back at the untitled empty window
        rig.frame->UpdateCommandUi();
        QVERIFY(!rig.frame->isWindowModified());  // no [*], and closing asks nothing
        QVERIFY(!rig.frame->Action(ID_EDIT_UNDO)->isEnabled());
        QCOMPARE(rig.frame->Action(ID_EDIT_REDO)->statusTip(), Text("重做：画矩形"));

        for (int k = 0; k < 3; ++k) QTest::keyClick(rig.frame, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(SectionImage::Of(rig.document.Section()) == drawn);
        QVERIFY(rig.document.IsModified());
        // One step back gives the shifted key something to redo. If Ctrl+Shift+Z undid instead,
        // the section would be two steps behind the image.
        QTest::keyClick(rig.frame, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(rig.frame, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo too
        QVERIFY(SectionImage::Of(rig.document.Section()) == drawn);
    }

    void aDrawnRectangleTakesAThirdKindSideFromItsDialog() {
        MouseRig rig;
        rig.Draw(1, {103, 98}, {207, 204});
        QCOMPARE(rig.document.Workspace().Rects.Count, 1);
        QVERIFY(rig.document.IsModified());

        rig.Attributes({150, 150}, [](QDialog& d) {
            // Item 0 is the third kind; the two check boxes are left out and so end up cleared.
            SetSide(d, Right, {0, QStringLiteral("8.7"), QStringLiteral("20")});
        });

        const Rect& table = rig.document.Workspace().Rects;
        QCOMPARE(table.Count, 1);
        const RectItem& r = table.Item(0);
        QCOMPARE(r.X1, 100.0f);
        QCOMPARE(r.Y1, 100.0f);
        QCOMPARE(r.X2, 210.0f);
        QCOMPARE(r.Y2, 200.0f);
        QCOMPARE(r.NX, 1);
        QCOMPARE(r.NY, 1);
        QCOMPARE(r.Kind[Right], int(ThirdKind));
        QCOMPARE(Field(r.KindText[Right], kKindTextBytes), std::string("第三类边界"));
        QCOMPARE(Field(r.AlphaText[Right], kAlphaTextBytes), std::string("8.7"));
        QCOMPARE(r.Alpha[Right], 8.7f);
        QCOMPARE(r.Temp[Right], 20.0f);
        QCOMPARE(r.Flux[Right], 0.0f);
        // The sides not touched in the dialog come through its confirmation unchanged: internal,
        // with "?" as the coefficient text and -1 as its number.
        for (int s : {Left, Bottom, Top}) {
            QCOMPARE(r.Kind[s], int(Internal));
            QCOMPARE(Field(r.KindText[s], kKindTextBytes), std::string("内  部边界"));
            QCOMPARE(Field(r.AlphaText[s], kAlphaTextBytes), std::string("?"));
            QCOMPARE(r.Alpha[s], -1.0f);
        }
    }

    // A right click opens a modal dialog while the view holds the mouse. The test checks that the
    // capture is given up for the dialog and taken back afterwards, with the rubber band still
    // running.
    void aRightClickDuringTheRubberBandGetsAUsableDialog() {
        MouseRig rig;
        // This rectangle is the target of the later right click and lies apart from the band that
        // starts at (100, 100).
        rig.Draw(1, {300, 300}, {400, 400});
        rig.StartDrawing(2);
        QTest::mouseClick(rig.Viewport(), Qt::LeftButton, {}, rig.At(100, 100));
        QTest::mouseMove(rig.Viewport(), rig.At(150, 150));
        QCOMPARE(QWidget::mouseGrabber(), rig.Viewport());

        // Starts as the viewport, not null, so the null check below also fails when the dialog
        // never opens and the lambda does not run.
        QWidget* grabberDuringDialog = rig.Viewport();
        AnswerNextDialog(rig.frame, [&](QDialog& d) {
            grabberDuringDialog = QWidget::mouseGrabber();
            Type(Control<QLineEdit>(d, CRectDlg::kNXId), QStringLiteral("4"));
            ClickButton(d, "修        改");
        });
        QTest::mouseClick(rig.Viewport(), Qt::RightButton, {}, rig.At(350, 350));
        QCOMPARE(grabberDuringDialog, static_cast<QWidget*>(nullptr));
        QCOMPARE(rig.document.Workspace().Rects.Item(0).NX, 4);  // the dialog took its input

        // The band goes on and ends as usual.
        QCOMPARE(rig.View().View().Dragging, 1);
        QCOMPARE(QWidget::mouseGrabber(), rig.Viewport());
        QTest::mouseMove(rig.Viewport(), rig.At(200, 250));
        QTest::mouseClick(rig.Viewport(), Qt::LeftButton, {}, rig.At(200, 250));
        const Rect& table = rig.document.Workspace().Rects;
        QCOMPARE(table.Count, 2);
        QCOMPARE(table.Item(1).X2, 200.0f);
        QCOMPARE(table.Item(1).Y2, 250.0f);
        QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(nullptr));
    }

    void endingTheDrawModeMidDragReleasesTheCapture() {
        MouseRig rig;
        rig.StartDrawing(1);
        QTest::mouseClick(rig.Viewport(), Qt::LeftButton, {}, rig.At(100, 100));
        QTest::mouseMove(rig.Viewport(), rig.At(200, 200));
        QCOMPARE(QWidget::mouseGrabber(), rig.Viewport());
        // No answer is queued here: the second run of the command has to end the mode without
        // asking for a material, as a dialog would wait with nobody to close it.
        QVERIFY(rig.frame->RunCommand(ID_DRAW_RECT));  // the draw command again
        QCOMPARE(rig.document.State().EditMode, EditMode::ModeNone);
        QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(nullptr));
        QCOMPARE(rig.View().View().Dragging, 0);
        // With the mode off, this click must not complete the abandoned band, so the table stays
        // empty.
        QTest::mouseClick(rig.Viewport(), Qt::LeftButton, {}, rig.At(200, 200));
        QCOMPARE(rig.document.Workspace().Rects.Count, 0);
    }

    // Repeats the shipped example by hand, then compares records, catalogue, calculated field and
    // scale bounds with the file loaded into a second document.
    void theWallCornerBuiltWithTheMouseIsTheShippedOne() {
        MouseRig rig;
        // The steps of the README: zoom out twice, to 2 mm per pixel.
        QVERIFY(rig.frame->RunCommand(ID_ZOOM_OUT));
        QVERIFY(rig.frame->RunCommand(ID_ZOOM_OUT));
        QCOMPARE(rig.geometry.Scale, 2.0f);
        test::Repaint(rig.View());
        // At 2 mm per pixel the 1200 mm section takes 600 pixels each way; this makes sure its
        // corners can be clicked inside the viewport.
        QVERIFY(rig.At(0, 0).x() >= 0 && rig.At(1200, 1200).x() < 800 && rig.At(1200, 1200).y() >= 0);

        // Six rectangles; a corner clicked on a rectangle's corner snaps onto it exactly.
        rig.Draw(4, {0, 0}, {100, 100});
        rig.Draw(4, {0, 100}, {100, 1200});
        rig.Draw(4, {100, 0}, {1200, 100});
        rig.Draw(1, {100, 100}, {400, 400});
        rig.Draw(3, {100, 1200}, {400, 400});
        rig.Draw(3, {400, 400}, {1200, 100});
        QCOMPARE(rig.document.Workspace().Rects.Count, 6);

        const SideEntry outside{0, QStringLiteral("23.0"), QStringLiteral("-10"), true, true};
        // The leading spaces belong to the value: the coefficient is also compared as text and as
        // bytes, where "8.7" alone would differ.
        const SideEntry inside{0, Text("  8.7"), QStringLiteral("20")};
        const SideEntry adiabatic{1, QString(), QString()};
        // The counts given below make every cell 20 mm square, for instance 100 / 5, 1100 / 55,
        // 300 / 15 and 800 / 40. Neighbours therefore divide a shared edge alike.
        const auto mesh = [](QDialog& d, const char* nx, const char* ny, const char* specificHeat) {
            Type(Control<QLineEdit>(d, CRectDlg::kNXId), Text(nx));
            Type(Control<QLineEdit>(d, CRectDlg::kNYId), Text(ny));
            Type(Control<QLineEdit>(d, CRectDlg::kSpecificHeatId), Text(specificHeat));
        };
        rig.Attributes({50, 50}, [&](QDialog& d) {
            mesh(d, "5", "5", "1.38");
            SetSide(d, Left, outside);
            SetSide(d, Bottom, outside);
        });
        rig.Attributes({50, 600}, [&](QDialog& d) {
            mesh(d, "5", "55", "1.38");
            SetSide(d, Left, outside);
            SetSide(d, Top, adiabatic);
        });
        rig.Attributes({600, 50}, [&](QDialog& d) {
            mesh(d, "55", "5", "1.38");
            SetSide(d, Bottom, outside);
            SetSide(d, Right, adiabatic);
            Control<QCheckBox>(d, CRectDlg::kResistanceId)->setChecked(true);
        });
        // This block is enclosed by other rectangles on all four sides, so its sides stay internal
        // and only mesh and specific heat are typed.
        rig.Attributes({250, 250}, [&](QDialog& d) { mesh(d, "15", "15", "0.92"); });
        rig.Attributes({250, 800}, [&](QDialog& d) {
            mesh(d, "15", "40", "1.05");
            SetSide(d, Right, inside);
            SetSide(d, Top, adiabatic);
        });
        rig.Attributes({800, 250}, [&](QDialog& d) {
            mesh(d, "40", "15", "1.05");
            SetSide(d, Right, adiabatic);
            SetSide(d, Top, inside);
            Control<QCheckBox>(d, CRectDlg::kResistanceId)->setChecked(true);
        });
        QVERIFY(rig.messages.empty());

        // The shipped file gets its own geometry and services, so loading it leaves the rig's view
        // and messages alone.
        ViewGeometry otherGeometry;
        QtUiServices otherUi;
        otherUi.SetMessageHook([](std::string_view) {});
        CKorviDoc shipped(otherGeometry, otherUi);
        QVERIFY(shipped.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        const Rect& got = rig.document.Workspace().Rects;
        const Rect& want = shipped.Workspace().Rects;
        QCOMPARE(got.Count, want.Count);
        // The counts were found equal just before, so want.Count is a valid limit for both tables.
        for (int i = 0; i < want.Count; ++i) {
            CompareRecords(got.Item(i), want.Item(i), i);
            QVERIFY(got.IsLive(i));
        }
        QVERIFY(std::memcmp(&rig.document.Section().Catalogue, &shipped.Section().Catalogue,
                            sizeof(MaterialCatalogue)) == 0);

        // F5 on both: the same field, to the bit.
        QVERIFY(rig.frame->RunCommand(ID_CALCULATE));
        // The command's calculation has to be waited for, while RunCalculation on the second
        // document hands back its outcome directly.
        QVERIFY(test::WaitForCalculation(rig.document));
        QCOMPARE(rig.document.Workspace().Computed, 1);
        QVERIFY(shipped.RunCalculation().Computed());
        const TempField& a = rig.document.Workspace();
        const TempField& b = shipped.Workspace();
        QCOMPARE(a.COLUMS, b.COLUMS);
        QCOMPARE(a.ROWS, b.ROWS);
        QCOMPARE(a.Repeat, b.Repeat);
        // Taken from a alone, which is valid because both dimensions were compared first. The
        // factors are widened before multiplying, so the product is not formed in int.
        const std::size_t nodes = static_cast<std::size_t>(a.COLUMS) * static_cast<std::size_t>(a.ROWS);
        QVERIFY(std::memcmp(a.TField1.data(), b.TField1.data(), nodes * sizeof(float)) == 0);

        // The colour-scale bounds of the shipped file, set once there is a result.
        AnswerNextDialog(rig.frame, [](QDialog& d) {
            Type(Control<QLineEdit>(d, CScaleBoundsDlg::kHighId), QStringLiteral("20"));
            Type(Control<QLineEdit>(d, CScaleBoundsDlg::kLowId), QStringLiteral("-10"));
            d.accept();
        });
        QVERIFY(rig.frame->RunCommand(ID_SCALE_BOUNDS));
        // a refers to the live workspace, so it already holds the bounds just confirmed in the
        // dialog.
        QCOMPARE(a.ScaleLow, b.ScaleLow);
        QCOMPARE(a.ScaleHigh, b.ScaleHigh);
    }
};

// Supplies main with a QApplication and runs the private slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MouseEditingTest)
#include "MouseEditingTest.moc"
