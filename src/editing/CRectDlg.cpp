/*
 * Edits one rectangle through member copies of its record: the constructor fills them, the change
 * handlers keep edges, sizes and cell sizes consistent, Validate refuses bad values and OnOK puts
 * reversed edges in order. The table changes only in WriteInto, which EditAttributes calls after a
 * confirmed dialog. Validate runs the same ShareEdges on a copy of the table, so the overlap check
 * sees the edges that WriteInto will produce. The current material is the exception: it goes
 * straight into ProcessState when the dialog opens or a material is chosen.
 */
#include "editing/CRectDlg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "editing/RectOverlap.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"
#include "platform/Format.h"
#include "platform/LeadingNumber.h"
#include "platform/RangeCheck.h"
#include "platform/Utf8Text.h"
#include "solver/BoundaryCheck.h"

namespace korvi {
namespace {

/// A dialog text as the record stores it: GBK, cut at a character boundary to the width of
/// its field less the terminating NUL.
std::string StoredText(const std::string& utf8, int width) {
    return Utf8ToGbk(utf8, static_cast<std::size_t>(width - 1));
}

/// Brings a side's numbers into the normal form of its kind.
void NormaliseSide(RectItem& r, int s, float alpha) {
    // A side keeps just the numbers its kind uses: the third kind alpha and temperature, the
    // second flux, the first temperature. Alpha becomes −1 wherever it does not apply, and an
    // unrecognised kind gets −1 in all three fields.
    switch (r.Kind[s]) {
        case ThirdKind: r.Alpha[s] = alpha; r.Flux[s] = 0; break;
        case SecondKind: r.Alpha[s] = -1; r.Temp[s] = 0; break;
        case FirstKind: r.Alpha[s] = -1; r.Flux[s] = 0; break;
        case Internal: r.Alpha[s] = -1; r.Temp[s] = 0; r.Flux[s] = 0; break;
        default: r.Alpha[s] = -1; r.Temp[s] = -1; r.Flux[s] = -1; break;
    }
}

std::string NotFinite(const char* label) { return Format("“%s”中请输入一个有限的数。", label); }
std::string AboveLimit(const char* label, float limit, const char* unit) {
    return Format("“%s”中请输入不大于 %g %s 的数。", label, static_cast<double>(limit), unit);
}

}  // namespace

// Catalogue, table, state and services are held by reference, so they must outlive the dialog.
CRectDlg::CRectDlg(const Section& section, int slot, ProcessState& state, UiServices& ui)
    : catalogue_(section.Catalogue), table_(section.Rects), slot_(slot), state_(state), ui_(ui) {
    const RectItem& r = section.Rects.Item(slot);
    m_No = slot;
    m_NX = r.NX;
    m_NY = r.NY;
    m_X1 = r.X1;
    m_X2 = r.X2;
    m_Y1 = r.Y1;
    m_Y2 = r.Y2;
    m_Width = r.X2 - r.X1;
    m_Height = r.Y2 - r.Y1;
    // A record with a mesh count of 0 shows a cell size of 0 instead of dividing by zero.
    m_dx = r.NX != 0 ? m_Width / static_cast<float>(r.NX) : 0.0f;
    m_dy = r.NY != 0 ? m_Height / static_cast<float>(r.NY) : 0.0f;
    m_Name = FieldToUtf8(r.Name, kNameBytes);
    m_Conductivity = r.Conductivity;
    m_Density = r.Density;
    m_SpecificHeat = r.SpecificHeat;
    for (int s = 0; s < 4; ++s) {
        const auto k = static_cast<std::size_t>(s);
        m_KindText[k] = FieldToUtf8(r.KindText[s], kKindTextBytes);
        m_AlphaText[k] = FieldToUtf8(r.AlphaText[s], kAlphaTextBytes);
        m_Temp[k] = r.Temp[s];
        m_Flux[k] = r.Flux[s];
        m_HeatFlow[k] = r.HeatFlowFlag[s] != 0;
        m_Length[k] = r.LengthFlag[s] != 0;
    }
    m_Resistance = r.ResistanceFlag != 0;
    // A material index read from a file may lie outside the catalogue: it never becomes the
    // current material, and the list then shows no choice.
    if (IsMaterialIndex(r.Material)) {
        state.CurrentMaterial = r.Material;
        m_MaterialItem = r.Material - 1;
    }
}

void CRectDlg::OnChangeX() {
    if (initialising_) return;
    m_Width = m_X2 - m_X1;
    // The width must be set first, since OnChangeNX divides it: X1 100, X2 400 and NX 30 give a
    // width of 300 and a dx of 10.
    OnChangeNX();
}

void CRectDlg::OnChangeY() {
    if (initialising_) return;
    m_Height = m_Y2 - m_Y1;
    OnChangeNY();
}

void CRectDlg::OnChangeWidth() {
    if (initialising_) return;
    // X1 stays fixed and X2 gives way: X1 100 with a width of 250 puts X2 at 350.
    m_X2 = m_X1 + m_Width;
    OnChangeNX();
}

void CRectDlg::OnChangeHeight() {
    if (initialising_) return;
    m_Y2 = m_Y1 + m_Height;
    OnChangeNY();
}

void CRectDlg::OnChangeNX() {
    // A count below 1, as may stand in the field during typing, keeps the last cell size and
    // avoids a division by zero.
    if (initialising_ || m_NX < kMinCells) return;
    m_dx = m_Width / static_cast<float>(m_NX);
}

void CRectDlg::OnChangeNY() {
    if (initialising_ || m_NY < kMinCells) return;
    m_dy = m_Height / static_cast<float>(m_NY);
}

void CRectDlg::OnEditChange(int controlId) {
    switch (controlId) {
        case kX1Id:
        case kX2Id: OnChangeX(); break;
        case kY1Id:
        case kY2Id: OnChangeY(); break;
        case kWidthId: OnChangeWidth(); break;
        case kHeightId: OnChangeHeight(); break;
        case kNXId: OnChangeNX(); break;
        case kNYId: OnChangeNY(); break;
        default: break;
    }
}

float CRectDlg::StepSize() const {
    if (ui_.IsCtrlDown()) return 10.0f;
    if (ui_.IsShiftDown()) return 100.0f;
    if (ui_.IsCapsLockOn()) return 0.5f;
    return 1.0f;
}

void CRectDlg::OnStep(Edge edge, int direction) {
    const float step = direction >= 0 ? StepSize() : -StepSize();
    switch (edge) {
        case Edge::X1: m_X1 += step; break;
        case Edge::X2: m_X2 += step; break;
        case Edge::Y1: m_Y1 += step; break;
        case Edge::Y2: m_Y2 += step; break;
    }
    // The opposite edge stays and the size follows. Stepping X1 past X2 is allowed and gives a
    // negative width; OnOK later exchanges the two.
    if (edge == Edge::X1 || edge == Edge::X2) {
        OnChangeX();
    } else {
        OnChangeY();
    }
}

void CRectDlg::OnChooseMaterial(int k) {
    const int material = k + 1;
    if (!IsMaterialIndex(material)) return;
    const MaterialCatalogue& c = catalogue_;
    // Specific heat is not taken from the catalogue, so its field keeps the value it had.
    m_Name = FieldToUtf8(c.Names[material], kCatalogueNameBytes);
    m_Conductivity = c.Conductivity[material];
    m_Density = c.Density[material];
    m_MaterialItem = k;
    state_.CurrentMaterial = material;
}

std::string CRectDlg::CatalogueName(int k) const {
    // k is not checked here; the caller must keep it within 0..6.
    return FieldToUtf8(catalogue_.Names[k + 1], kCatalogueNameBytes);
}

// This sets a flag alone: the slot is marked deleted in WriteInto, and until then the table is
// unchanged.
void CRectDlg::OnDelete() { deleted_ = true; }

std::string CRectDlg::Validate() const {
    // A rectangle about to be deleted may hold unfinished or invalid values.
    if (deleted_) return {};
    if (std::string p = CheckRange(static_cast<long long>(m_NX), kMinCells, kMaxCells); !p.empty()) return p;
    if (std::string p = CheckRange(static_cast<long long>(m_NY), kMinCells, kMaxCells); !p.empty()) return p;
    const std::pair<float, const char*> numbers[] = {
        {m_X1, "左"}, {m_X2, "右"}, {m_Y2, "上"}, {m_Y1, "下"}, {m_Width, "宽"}, {m_Height, "高"},
        {m_Conductivity, "导热系数："}, {m_Density, "容        重："}, {m_SpecificHeat, "比        热："}};
    // Finiteness is tested before the limits, because a NaN compares false with any limit and
    // would pass those tests.
    for (const auto& [value, label] : numbers) {
        if (!std::isfinite(value)) return NotFinite(label);
    }
    const std::pair<float, const char*> coordinates[] = {{m_X1, "左"}, {m_X2, "右"}, {m_Y2, "上"}, {m_Y1, "下"}};
    for (const auto& [value, label] : coordinates) {
        if (std::fabs(value) > kCoordinateLimit) {
            return Format("“%s”中请输入绝对值不大于 %g mm 的数。", label, static_cast<double>(kCoordinateLimit));
        }
    }
    if (std::string p = OverlapAfterChange(); !p.empty()) return p;
    // The calculation refuses larger values; the dialog says so while the user can mend them.
    if (m_Conductivity > kConductivityLimit) return AboveLimit("导热系数：", kConductivityLimit, "W/(m*K)");
    // Sides are taken in the order of the dialog's rows, left, right, top, bottom, so the first
    // refusal concerns the uppermost faulty row.
    for (const int s : kRowSides) {
        const auto k = static_cast<std::size_t>(s);
        if (!std::isfinite(m_Temp[k])) return NotFinite("温度：");
        if (!std::isfinite(m_Flux[k])) return NotFinite("热流：");
        if (Utf8CharacterCount(m_KindText[k]) > kMaxComboChars || Utf8CharacterCount(m_AlphaText[k]) > kMaxComboChars) {
            return Format("边界条件的文字最多 %d 个字符。", kMaxComboChars);
        }
        // The kind is read from the text as it will be stored, converted and cut, so this check
        // and StoreSides reach the same kind. Alpha is checked for the third kind alone, since
        // NormaliseSide discards it for the others.
        const std::string kind = StoredText(m_KindText[k], kKindTextBytes);
        if (KindFromText(kind.c_str(), kKindTextBytes) != ThirdKind) continue;
        const LeadingNumber alpha = ParseLeadingNumber(StoredText(m_AlphaText[k], kAlphaTextBytes));
        // The number is parsed wider than a float: 1e39 is finite as a double but would overflow
        // in the record.
        if (alpha.status == NumberStatus::OutOfRange || std::fabs(alpha.value) > std::numeric_limits<float>::max()) {
            return NotFinite("放热系数：");
        }
        if (alpha.value > kAlphaLimit) return AboveLimit("放热系数：", kAlphaLimit, "W/(m*m*K)");
    }
    return {};
}

void CRectDlg::OnOK() {
    if (deleted_) return;
    // Reversed coordinates are exchanged, and so are the check boxes of the two sides; the
    // boundary conditions stay with their side numbers.
    if (m_X1 > m_X2) {
        // X1 400 and X2 100 become 100 and 400. m_Width keeps its −300, which does no harm because
        // WriteInto does not read it.
        std::swap(m_X1, m_X2);
        std::swap(m_HeatFlow[Left], m_HeatFlow[Right]);
        std::swap(m_Length[Left], m_Length[Right]);
    }
    if (m_Y2 < m_Y1) {
        std::swap(m_Y1, m_Y2);
        std::swap(m_HeatFlow[Bottom], m_HeatFlow[Top]);
        std::swap(m_Length[Bottom], m_Length[Top]);
    }
}

void CRectDlg::WriteInto(Rect& table) const {
    if (deleted_) {
        table.MarkDeleted(slot_);
        return;
    }
    RectItem& r = table.Item(slot_);
    // Edges go before the mesh: ShareMesh finds the rectangles of equal span by comparing edges in
    // the table, so it has to see them already moved.
    if (const std::string leftAlone = ShareEdges(table, r, OrderedEdges()); !leftAlone.empty()) {
        ui_.MessageBox(Format("第 %s 个矩形与所改矩形共用的边若随之移动，将越过该矩形的对边，这些矩形保持原样 ！",
                              leftAlone.c_str()));
    }
    ShareMesh(table, r);
    // With no list choice the record keeps its material index, even one outside the catalogue.
    if (m_MaterialItem >= 0) r.Material = static_cast<std::int8_t>(m_MaterialItem + 1);
    StoreField(r.Name, kNameBytes, Utf8ToGbk(m_Name));
    r.Conductivity = m_Conductivity;
    r.Density = m_Density;
    r.SpecificHeat = m_SpecificHeat;
    StoreSides(r);
    r.ResistanceFlag = m_Resistance ? 1 : 0;
}

CRectDlg::Edges CRectDlg::OrderedEdges() const {
    // The result is the same before and after OnOK's exchange, so the overlap check and WriteInto
    // work with equal edges.
    return {std::min(m_X1, m_X2), std::min(m_Y1, m_Y2), std::max(m_X1, m_X2), std::max(m_Y1, m_Y2)};
}

std::string CRectDlg::OverlapAfterChange() const {
    if (deleted_) return {};
    // The edges are moved in a copy; table_ remains as the state before the change, against which
    // an overlap counts as new.
    Rect after = table_;
    ShareEdges(after, after.Item(slot_), OrderedEdges());
    for (int i = 0; i < after.Count; ++i) {
        if (!after.IsLive(i)) continue;
        const RectItem& a = after.Item(i);
        const RectItem& b = table_.Item(i);
        // Rectangles that did not move are skipped. Exact comparison is enough, as untouched edges
        // are plain copies of the same floats.
        if (a.X1 == b.X1 && a.X2 == b.X2 && a.Y1 == b.Y1 && a.Y2 == b.Y2) continue;
        if (const int j = NewOverlapWith(table_, after, i); j >= 0) return Format("修改后第 %d 个矩形将与第 %d 个矩形有交叉，请修改坐标 ！", i, j);
    }
    return {};
}

std::string CRectDlg::ShareEdges(Rect& table, RectItem& r, const Edges& to) const {
    struct SharedEdge {
        float RectItem::*field;
        float RectItem::*opposite;
        bool lower;  // X1 or Y1: must stay at or below its opposite edge
        float value;
    };
    const SharedEdge edges[] = {{&RectItem::X1, &RectItem::X2, true, to.X1},
                                {&RectItem::Y1, &RectItem::Y2, true, to.Y1},
                                {&RectItem::X2, &RectItem::X1, false, to.X2},
                                {&RectItem::Y2, &RectItem::Y1, false, to.Y2}};
    std::string leftAlone;
    for (const SharedEdge& e : edges) {
        // The old value is kept because the other rectangles are matched against it; the slot's
        // own edge is overwritten last.
        const float stored = r.*e.field;
        if (stored == e.value) continue;
        for (int j = 0; j < table.Count; ++j) {
            if (j == slot_ || !table.IsLive(j)) continue;
            RectItem& other = table.Item(j);
            // Like is compared with like: an X1 moves along with an equal X1, while a neighbour
            // whose X2 touches this X1 stays where it is.
            if (other.*e.field != stored) continue;
            // Moving the edge past the rectangle's opposite edge would turn it inside out.
            const bool pastOpposite = e.lower ? e.value > other.*e.opposite : e.value < other.*e.opposite;
            // An X1 moving from 100 to 300 leaves a rectangle spanning 100..250 alone, but takes
            // along one spanning 100..400.
            if (pastOpposite) {
                leftAlone += Format(leftAlone.empty() ? "%d" : ", %d", j);
                continue;
            }
            other.*e.field = e.value;
        }
        r.*e.field = e.value;
    }
    return leftAlone;
}

void CRectDlg::ShareMesh(Rect& table, RectItem& r) const {
    // Both tests are made before the loop, which also visits the slot itself and overwrites r.NX
    // and r.NY there.
    const bool newNX = m_NX != r.NX;
    const bool newNY = m_NY != r.NY;
    for (int j = 0; j < table.Count; ++j) {
        if (j != slot_ && !table.IsLive(j)) continue;
        RectItem& other = table.Item(j);
        // Both edges must agree: changing NX on a span of 100..400 reaches the rectangles above
        // and below with that same span, but not one spanning 100..300.
        if (newNX && other.X1 == r.X1 && other.X2 == r.X2) other.NX = m_NX;
        if (newNY && other.Y1 == r.Y1 && other.Y2 == r.Y2) other.NY = m_NY;
    }
    r.NX = m_NX;
    r.NY = m_NY;
}

void CRectDlg::StoreSides(RectItem& r) const {
    for (int s = 0; s < 4; ++s) {
        const auto k = static_cast<std::size_t>(s);
        // Temperature and flux go in before NormaliseSide, which then overwrites those the side's
        // kind does not use.
        r.Temp[s] = m_Temp[k];
        r.Flux[s] = m_Flux[k];
        StoreField(r.KindText[s], kKindTextBytes, StoredText(m_KindText[k], kKindTextBytes));
        StoreField(r.AlphaText[s], kAlphaTextBytes, StoredText(m_AlphaText[k], kAlphaTextBytes));
        // The kind comes from the field just written, so the stored kind and its stored text
        // agree.
        r.Kind[s] = KindFromText(r.KindText[s], kKindTextBytes);
        const LeadingNumber alpha = ParseLeadingNumber(std::string(FieldBytes(r.AlphaText[s], kAlphaTextBytes)));
        // The text "23.0" gives 23, and a text that does not start with a number gives 0; either
        // value survives for the third kind alone.
        NormaliseSide(r, s, alpha.status == NumberStatus::Found ? static_cast<float>(alpha.value) : 0.0f);
        r.HeatFlowFlag[s] = m_HeatFlow[k] ? 1 : 0;
        r.LengthFlag[s] = m_Length[k] ? 1 : 0;
    }
}

int EditAttributes(Section& section, int i, ProcessState& state, UiServices& ui) {
    CRectDlg dialog(section, i, state, ui);
    // Leaving without confirming writes nothing to the section, though the current material set on
    // opening is not restored here.
    if (ui.RunModal(dialog) != DialogResult::Ok) return 0;
    dialog.WriteInto(section.Rects);
    return 1;
}

}  // namespace korvi
