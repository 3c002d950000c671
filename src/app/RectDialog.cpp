/*
 * Builds the property dialog of one rectangle and keeps its linked fields in step with the model
 * while it is open. The constructor creates the controls and binds them to the model's members.
 * Edits in the coordinates, size and counts go to the model as they happen, whereas the step
 * buttons and the material list call the model and then write its results back into the edits. OK
 * and Cancel follow the base class's path, but deletion closes the dialog by a way of its own.
 */
#include "app/RectDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/MaterialIcon.h"

namespace korvi {
namespace {

QString Qs(const char* utf8) { return QString::fromUtf8(utf8); }

/// The width of the dialog's number edits, pixels.
constexpr int kEditWidth = 70;

// An editable combo box: the items are suggestions, and the user may type other text. NoInsert
// keeps typed text from being added to the list.
QComboBox* NewCombo(QWidget* parent, int id, const auto& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : items) combo->addItem(Qs(item));
    combo->lineEdit()->setMaxLength(CRectDlg::kMaxComboChars);
    combo->setMinimumWidth(110);
    return combo;
}

QToolButton* SmallButton(QWidget* parent, int id, const char* text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::number(id));
    button->setText(Qs(text));
    return button;
}

/// Shows a computed value (set by the program, so it does not count as the user's edit).
void ShowFloat(QLineEdit* edit, float value) { edit->setText(QString::number(static_cast<double>(value), 'g', 6)); }

}  // namespace

// The base class holds the model privately as a DialogModel, so this class keeps its own reference
// of the concrete type. The partial layouts and most labels start without a parent; they get one
// when the outer layout, created on the dialog near the end, takes them in. A group that is never
// added to it would not appear.
RectDialog::RectDialog(CRectDlg& model, UiServices& ui, QWidget* parent)
    : ModelDialog(model, ui, parent), model_(model) {
    setWindowTitle(Qs(CRectDlg::kCaption));
    FieldBindings& b = Bindings();

    // Number and mesh.
    auto* mesh = new QGridLayout;
    QLineEdit* no = NewEdit(CRectDlg::kNoId, kEditWidth, true);
    nx_ = NewEdit(CRectDlg::kNXId, 50);
    ny_ = NewEdit(CRectDlg::kNYId, 50);
    dx_ = NewEdit(CRectDlg::kDxId, kEditWidth, true);
    dy_ = NewEdit(CRectDlg::kDyId, kEditWidth, true);
    mesh->addWidget(new QLabel(Qs("No.")), 0, 0);
    mesh->addWidget(no, 0, 1);
    const auto addCount = [this, mesh](int row, const char* label, QLineEdit* edit, int spinId, QLineEdit* cell,
                                       const char* cellLabel) {
        auto* up = SmallButton(this, spinId, "▲");
        // The down button's object name is the up button's id plus 1000, which gives the two
        // different names.
        auto* down = SmallButton(this, spinId + 1000, "▼");
        // The up-down control steps the count inside 1..1000.
        const auto step = [this, edit](int by) {
            int n = 1;
            FieldBindings::ReadNumber(edit, n);
            edit->setText(QString::number(std::clamp(n + by, CRectDlg::kMinCells, CRectDlg::kMaxCells)));
            // setText does not emit textEdited, so the step reports the change itself, under the
            // id of whichever count it moved.
            Bindings().EditChanged(edit == nx_ ? CRectDlg::kNXId : CRectDlg::kNYId, model_);
        };
        connect(up, &QToolButton::clicked, this, [step] { step(1); });
        connect(down, &QToolButton::clicked, this, [step] { step(-1); });
        mesh->addWidget(new QLabel(Qs(label)), row, 2);
        mesh->addWidget(edit, row, 3);
        mesh->addWidget(up, row, 4);
        mesh->addWidget(down, row, 5);
        mesh->addWidget(new QLabel(Qs(cellLabel)), row, 6);
        mesh->addWidget(cell, row, 7);
    };
    addCount(0, "NX", nx_, CRectDlg::kNXSpinId, dx_, "dx");
    addCount(1, "NY", ny_, CRectDlg::kNYSpinId, dy_, "dy");
    b.Int(no, model.m_No);
    b.Int(nx_, model.m_NX);
    b.Int(ny_, model.m_NY);
    b.Float(dx_, model.m_dx);
    b.Float(dy_, model.m_dy);

    // Material.
    auto* material = new QGridLayout;
    name_ = NewEdit(CRectDlg::kNameId, 160);
    conductivity_ = NewEdit(CRectDlg::kConductivityId, kEditWidth);
    density_ = NewEdit(CRectDlg::kDensityId, kEditWidth);
    QLineEdit* specificHeat = NewEdit(CRectDlg::kSpecificHeatId, kEditWidth);
    const std::pair<const char*, const char*> materialLabels[] = {
        {"材料名称：", nullptr}, {"导热系数：", "W/(m*K)"}, {"容        重：", "kg/(m*m*m)"}, {"比        热：", "kJ/(kg*K)"}};
    // Must stay in the order of materialLabels, as the loop pairs them by index. The name has no
    // unit, hence the null there.
    QLineEdit* materialEdits[] = {name_, conductivity_, density_, specificHeat};
    for (int row = 0; row < 4; ++row) {
        material->addWidget(new QLabel(Qs(materialLabels[row].first)), row, 0);
        material->addWidget(materialEdits[row], row, 1);
        if (materialLabels[row].second) material->addWidget(new QLabel(Qs(materialLabels[row].second)), row, 2);
    }
    b.Text(name_, model.m_Name);
    b.Float(conductivity_, model.m_Conductivity);
    b.Float(density_, model.m_Density);
    b.Float(specificHeat, model.m_SpecificHeat);
    materials_ = new QListWidget(this);
    materials_->setObjectName(QString::number(CRectDlg::kMaterialListId));
    materials_->setIconSize(QSize(16, 16));
    materials_->setMaximumHeight(140);
    // List rows count from 0 but materials from 1: row 0 shows the icon of material 1.
    for (int k = 0; k < kLastMaterial; ++k) {
        materials_->addItem(new QListWidgetItem(MaterialIcon(k + 1, DefaultMaterialColours()),
                                                QString::fromStdString(model.CatalogueName(k))));
    }
    materials_->setCurrentRow(model.m_MaterialItem);
    material->addWidget(materials_, 0, 3, 4, 1);

    // Coordinates with their step buttons, placed as the rectangle's sides.
    auto* coordinates = new QGridLayout;
    x1_ = NewEdit(CRectDlg::kX1Id, kEditWidth);
    x2_ = NewEdit(CRectDlg::kX2Id, kEditWidth);
    y2_ = NewEdit(CRectDlg::kY2Id, kEditWidth);
    y1_ = NewEdit(CRectDlg::kY1Id, kEditWidth);
    width_ = NewEdit(CRectDlg::kWidthId, kEditWidth);
    height_ = NewEdit(CRectDlg::kHeightId, kEditWidth);
    // Where one edge's label, edit and two buttons go in the coordinate grid.
    struct Place {
        CRectDlg::Edge edge;
        const char* label;
        QLineEdit* edit;
        int row, column;
    };
    // Each cell spans two columns, so the middle row holds left in 0 and 1, the size in 2 and 3,
    // and right in 4 and 5. Top and bottom share the size's columns, which puts them above and
    // below it.
    const Place places[] = {{CRectDlg::Edge::Y2, "上", y2_, 0, 2},
                            {CRectDlg::Edge::X1, "左", x1_, 1, 0},
                            {CRectDlg::Edge::X2, "右", x2_, 1, 4},
                            {CRectDlg::Edge::Y1, "下", y1_, 2, 2}};
    for (const Place& p : places) {
        // Every edge placed here needs its entry in kStepButtons, because the search result is
        // dereferenced directly.
        const auto& buttons = *std::find_if(CRectDlg::kStepButtons.begin(), CRectDlg::kStepButtons.end(),
                                            [&p](const CRectDlg::StepButtons& s) { return s.edge == p.edge; });
        auto* cell = new QHBoxLayout;
        cell->addWidget(new QLabel(Qs(p.label)));
        cell->addWidget(p.edit);
        QToolButton* plus = SmallButton(this, buttons.plusId, "+");
        QToolButton* minus = SmallButton(this, buttons.minusId, "-");
        cell->addWidget(plus);
        cell->addWidget(minus);
        // The lambdas outlive the constructor, so they capture a copy of the edge and not the
        // reference p into the local array.
        const CRectDlg::Edge edge = p.edge;
        connect(plus, &QToolButton::clicked, this, [this, edge] { Step(edge, 1); });
        connect(minus, &QToolButton::clicked, this, [this, edge] { Step(edge, -1); });
        coordinates->addLayout(cell, p.row, p.column, 1, 2);
    }
    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel(Qs("宽")));
    size->addWidget(width_);
    size->addWidget(new QLabel(Qs("高")));
    size->addWidget(height_);
    coordinates->addLayout(size, 1, 2, 1, 2);
    b.Float(x1_, model.m_X1);
    b.Float(x2_, model.m_X2);
    b.Float(y2_, model.m_Y2);
    b.Float(y1_, model.m_Y1);
    b.Float(width_, model.m_Width);
    b.Float(height_, model.m_Height);

    // Boundary conditions, one row per side, and the check boxes of the linear transmittance.
    auto* sides = new QGridLayout;
    sides->addWidget(new QLabel(Qs("边界条件：")), 0, 1);
    sides->addWidget(new QLabel(Qs("放热系数：\nW/(m*m*K)")), 0, 2);
    sides->addWidget(new QLabel(Qs("温度：\nC")), 0, 3);
    sides->addWidget(new QLabel(Qs("热流：\nW/m*m")), 0, 4);
    auto* bridge = new QGroupBox(Qs("热桥线传热系数"), this);
    auto* checks = new QGridLayout(bridge);
    checks->addWidget(new QLabel(Qs("热流")), 0, 0);
    checks->addWidget(new QLabel(Qs("长度")), 0, 1);
    const char* rowNames[] = {"左", "右", "上", "下"};
    for (int row = 0; row < 4; ++row) {
        // The rows run left, right, top, bottom as in rowNames, while the ids and the model's
        // arrays use the side's own index. kRowSides translates between them; changing the order
        // of the rows means changing both tables.
        const auto s = static_cast<std::size_t>(CRectDlg::kRowSides[static_cast<std::size_t>(row)]);
        QComboBox* kind = NewCombo(this, CRectDlg::kKindIds[s], CRectDlg::kKindItems);
        QComboBox* alpha = NewCombo(this, CRectDlg::kAlphaIds[s], CRectDlg::kAlphaItems);
        // Replaces the 110 pixels that NewCombo sets.
        alpha->setMinimumWidth(70);
        QLineEdit* temp = NewEdit(CRectDlg::kTempIds[s], kEditWidth);
        QLineEdit* flux = NewEdit(CRectDlg::kFluxIds[s], kEditWidth);
        auto* heatFlow = new QCheckBox(bridge);
        heatFlow->setObjectName(QString::number(CRectDlg::kHeatFlowIds[s]));
        auto* length = new QCheckBox(bridge);
        length->setObjectName(QString::number(CRectDlg::kLengthIds[s]));
        sides->addWidget(new QLabel(Qs(rowNames[row])), row + 1, 0);
        sides->addWidget(kind, row + 1, 1);
        sides->addWidget(alpha, row + 1, 2);
        sides->addWidget(temp, row + 1, 3);
        sides->addWidget(flux, row + 1, 4);
        checks->addWidget(heatFlow, row + 1, 0);
        checks->addWidget(length, row + 1, 1);
        // Binding the combo's line edit covers both a chosen item and text typed by hand.
        b.Text(kind->lineEdit(), model.m_KindText[s]);
        b.Text(alpha->lineEdit(), model.m_AlphaText[s]);
        b.Float(temp, model.m_Temp[s]);
        b.Float(flux, model.m_Flux[s]);
        b.Check(heatFlow, model.m_HeatFlow[s]);
        b.Check(length, model.m_Length[s]);
    }
    // Spans five rows, the heading and the four sides, to stand beside the whole table.
    sides->addWidget(bridge, 0, 5, 5, 1);
    auto* resistance = new QCheckBox(Qs("计算热阻"), this);
    resistance->setObjectName(QString::number(CRectDlg::kResistanceId));
    b.Check(resistance, model.m_Resistance);

    // Buttons: modify, leave unchanged, delete.
    QDialogButtonBox* buttons = MakeButtons("修        改", "保持原样");
    // A button with the destructive role triggers neither accepted nor rejected, so it needs a
    // connection of its own.
    QPushButton* remove = buttons->addButton(Qs("删       除"), QDialogButtonBox::DestructiveRole);
    remove->setObjectName(QString::number(CRectDlg::kDeleteId));
    connect(remove, &QPushButton::clicked, this, [this] { Delete(); });

    auto* top = new QHBoxLayout;
    top->addLayout(mesh);
    top->addStretch();
    top->addLayout(material);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(coordinates);
    layout->addLayout(sides);
    layout->addWidget(resistance);
    layout->addWidget(buttons);

    // These are the fields whose edits the model has to hear about at once. dx and dy are absent
    // because they are read-only results.
    for (const auto& [edit, id] : {std::pair{x1_, CRectDlg::kX1Id}, {x2_, CRectDlg::kX2Id}, {y1_, CRectDlg::kY1Id},
                                   {y2_, CRectDlg::kY2Id}, {width_, CRectDlg::kWidthId}, {height_, CRectDlg::kHeightId},
                                   {nx_, CRectDlg::kNXId}, {ny_, CRectDlg::kNYId}}) {
        b.FollowEdits(edit, id, model);
    }
    // itemClicked comes from the user's click and not from setCurrentRow, so preselecting the
    // model's row above does not overwrite the name, conductivity and density.
    connect(materials_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseMaterial(materials_->row(item)); });
}

// Run loads the controls before exec shows the window, so OnInitDialog is called with the members
// already on display.
void RectDialog::showEvent(QShowEvent* event) {
    model_.OnInitDialog();
    ModelDialog::showEvent(event);
}

// Moves one edge by a button press. The axis's two coordinates and its cell count are first read
// from the edits, so that the model steps from what is on screen. If one of them cannot be read,
// the method returns before OnStep and rewrites no edit.
void RectDialog::Step(CRectDlg::Edge edge, int direction) {
    const bool across = edge == CRectDlg::Edge::X1 || edge == CRectDlg::Edge::X2;
    if (across) {
        if (!FieldBindings::ReadNumber(x1_, model_.m_X1) || !FieldBindings::ReadNumber(x2_, model_.m_X2) || !FieldBindings::ReadNumber(nx_, model_.m_NX)) return;
    } else if (!FieldBindings::ReadNumber(y1_, model_.m_Y1) || !FieldBindings::ReadNumber(y2_, model_.m_Y2) || !FieldBindings::ReadNumber(ny_, model_.m_NY)) {
        return;
    }
    model_.OnStep(edge, direction);
    if (across) {
        ShowX();
    } else {
        ShowY();
    }
}

void RectDialog::ShowX() {
    ShowFloat(x1_, model_.m_X1);
    ShowFloat(x2_, model_.m_X2);
    ShowFloat(width_, model_.m_Width);
    ShowFloat(dx_, model_.m_dx);
}

void RectDialog::ShowY() {
    ShowFloat(y1_, model_.m_Y1);
    ShowFloat(y2_, model_.m_Y2);
    ShowFloat(height_, model_.m_Height);
    ShowFloat(dy_, model_.m_dy);
}

// The model takes over the catalogue entry first, then its values replace the edits' text. The
// specific heat edit is not touched, so it keeps what it shows.
void RectDialog::ChooseMaterial(int row) {
    model_.OnChooseMaterial(row);
    name_->setText(QString::fromStdString(model_.m_Name));
    ShowFloat(conductivity_, model_.m_Conductivity);
    ShowFloat(density_, model_.m_Density);
}

// Calls QDialog::accept directly to pass over the base class's accept: the edits are neither
// stored nor validated and OnOK does not run, so unreadable input cannot block a deletion. Run
// still returns Ok, as it does after a change, so that result alone does not tell the two apart.
void RectDialog::Delete() {
    model_.OnDelete();
    QDialog::accept();
}

}  // namespace korvi
