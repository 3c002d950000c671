#pragma once

#include <array>
#include <string>

#include "model/ProcessState.h"
#include "model/Section.h"
#include "model/Rect.h"
#include "platform/DialogModel.h"
#include "platform/UiServices.h"

namespace korvi {

/// The attribute dialog of one rectangle: coordinates and size, mesh, material, the four
/// boundary conditions and the check boxes of the linear thermal transmittance, and delete.
/// Opening it makes the rectangle's material the current one. OK writes the slot, moving the
/// same edges and mesh counts of other rectangles along; delete marks the slot deleted.
/// Per-side members are indexed by side number (0 left, 1 bottom, 2 right, 3 top); texts are
/// UTF-8.
class CRectDlg : public DialogModel {
public:
    static constexpr int kDialogId = 145;
    static constexpr const char* kCaption = "                           修改所选矩形区域的属性";
    static constexpr int kMinCells = 1;
    static constexpr int kMaxCells = 1000;
    /// Longest text the kind and alpha combos accept, in characters.
    static constexpr int kMaxComboChars = 30;

    // Control ids.
    static constexpr int kNoId = 1006, kNXId = 1011, kNYId = 1012, kNXSpinId = 1049, kNYSpinId = 1050;
    static constexpr int kDxId = 1014, kDyId = 1016;
    static constexpr int kNameId = 1015, kConductivityId = 1024, kDensityId = 1025, kSpecificHeatId = 1026;
    static constexpr int kMaterialListId = 1051;
    static constexpr int kX1Id = 1000, kX2Id = 1002, kY2Id = 1003, kY1Id = 1001, kWidthId = 1004, kHeightId = 1005;
    static constexpr int kResistanceId = 1072, kDeleteId = 1013;
    /// The rows of the boundary conditions, top to bottom, by side.
    static constexpr std::array<int, 4> kRowSides = {0, 2, 3, 1};
    // Per side (indexed by side number): kind and alpha combos, temperature and flux edits,
    // the "热流" and "长度" check boxes.
    static constexpr std::array<int, 4> kKindIds = {1017, 1021, 1022, 1023};
    static constexpr std::array<int, 4> kAlphaIds = {1032, 1033, 1034, 1035};
    static constexpr std::array<int, 4> kTempIds = {1036, 1037, 1038, 1039};
    static constexpr std::array<int, 4> kFluxIds = {1040, 1041, 1042, 1043};
    static constexpr std::array<int, 4> kHeatFlowIds = {1064, 1067, 1065, 1066};
    static constexpr std::array<int, 4> kLengthIds = {1068, 1071, 1069, 1070};

    /// The items of the kind and alpha combos, in their order.
    static constexpr std::array<const char*, 4> kKindItems = {"第三类边界", "第二类边界", "第一类边界", "内    部边界"};
    static constexpr std::array<const char*, 6> kAlphaItems = {"  8.7", "23.0", "19.0", "17.0", "12.0", "  6.0"};

    /// A coordinate the step buttons change.
    enum class Edge { X1, Y1, X2, Y2 };
    /// The "+" and "-" buttons beside each coordinate.
    struct StepButtons {
        Edge edge;
        int plusId, minusId;
    };
    static constexpr std::array<StepButtons, 4> kStepButtons = {
        {{Edge::X1, 1074, 1075}, {Edge::X2, 1076, 1077}, {Edge::Y2, 1078, 1079}, {Edge::Y1, 1080, 1081}}};

    /// Fills the members from slot `slot` and makes its material the current one (a material
    /// outside the catalogue leaves the current material and the list selection alone). The
    /// keyboard state of `ui` sets the step of the step buttons.
    CRectDlg(const Section& section, int slot, ProcessState& state, UiServices& ui);

    int m_No = 0;
    int m_NX = 1, m_NY = 1;
    float m_dx = 0, m_dy = 0;  // read-only
    std::string m_Name;
    float m_Conductivity = 0, m_Density = 0, m_SpecificHeat = 0;
    float m_X1 = 0, m_X2 = 0, m_Y1 = 0, m_Y2 = 0;
    float m_Width = 0, m_Height = 0;
    std::array<std::string, 4> m_KindText;
    std::array<std::string, 4> m_AlphaText;
    std::array<float, 4> m_Temp{};
    std::array<float, 4> m_Flux{};
    std::array<bool, 4> m_HeatFlow{};
    std::array<bool, 4> m_Length{};
    bool m_Resistance = false;
    int m_MaterialItem = -1;  // the list item chosen, 0..6, or −1 for none

    int DialogId() const override { return kDialogId; }

    /// The end of the dialog's initialisation: the controls show the members. Until then the
    /// recalculation handlers do nothing, so that filling the controls does not recalculate.
    void OnInitDialog() { initialising_ = false; }

    // Recalculation after an edit; the members hold what the controls show.
    void OnChangeX();       // X1 or X2: width and dx
    void OnChangeY();       // Y1 or Y2: height and dy
    void OnChangeWidth();   // X2 and dx
    void OnChangeHeight();  // Y2 and dy
    void OnChangeNX();      // dx
    void OnChangeNY();      // dy
    /// The user changed a coordinate, a size or a mesh count: its recalculation above.
    void OnEditChange(int controlId) override;

    /// The step of the step buttons by the keys held now: 10 mm with Ctrl, else 100 mm with
    /// Shift, else 0.5 mm with Caps Lock, else 1 mm.
    float StepSize() const;
    /// A step button: the coordinate up (direction 1) or down (−1) by StepSize, then its
    /// size and cell size recalculated.
    void OnStep(Edge edge, int direction);

    /// Chooses list item k (catalogue entry k + 1): name, conductivity and density from the
    /// catalogue, and the current material.
    void OnChooseMaterial(int k);

    /// The name list item k shows: catalogue entry k + 1.
    std::string CatalogueName(int k) const;

    /// The delete button: the rectangle is to be deleted; the dialog then closes as confirmed.
    void OnDelete();
    bool IsDeleted() const { return deleted_; }

    /// NX and NY in 1..1000, every number finite, coordinates within ±kCoordinateLimit and
    /// making no new overlap with another rectangle (after the swap of reversed coordinates
    /// and the shared edges), combo texts of at most 30 characters, and a third-kind side's
    /// coefficient text a number that fits a float when it starts with one.
    std::string Validate() const override;
    /// Brings the confirmed values into order: reversed coordinates are swapped with their
    /// check boxes.
    void OnOK() override;
    /// Writes what the dialog confirmed into the table (the section the dialog was opened on,
    /// or its copy in an edit): the slot deleted, or shared edges and mesh counts moved along,
    /// then the slot's material, texts, kinds in their normal form and the check boxes.
    void WriteInto(Rect& table) const;

private:
    /// The confirmed coordinates in order, X1 ≤ X2 and Y1 ≤ Y2, as OnOK leaves them.
    struct Edges {
        float X1, Y1, X2, Y2;
    };
    Edges OrderedEdges() const;
    /// Moves the slot's edges to edges, and with each the same edge of every other live
    /// rectangle that shared it, unless that would turn the other inside out. Returns the
    /// numbers of the rectangles so left alone ("3, 7"), empty when there are none.
    std::string ShareEdges(Rect& table, RectItem& r, const Edges& edges) const;
    /// The refusal of coordinates that would make the slot, or a rectangle whose edge moves
    /// with it, overlap another live rectangle; empty when they make no new overlap.
    std::string OverlapAfterChange() const;
    void ShareMesh(Rect& table, RectItem& r) const;
    void StoreSides(RectItem& r) const;

    const MaterialCatalogue& catalogue_;
    const Rect& table_;  // the table the dialog was opened on
    int slot_;
    ProcessState& state_;
    UiServices& ui_;
    bool initialising_ = true;
    bool deleted_ = false;
};

/// Runs the attribute dialog for slot i and writes what it confirmed into the section. Returns
/// 1 when the dialog was confirmed or deleted the rectangle, 0 when the user left it unchanged.
int EditAttributes(Section& section, int i, ProcessState& state, UiServices& ui);

}  // namespace korvi
