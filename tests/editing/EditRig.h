#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/ResetRules.h"
#include "editing/EditContext.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"
#include "platform/headless/ScriptedUiServices.h"
#include "solver/TempField.h"

namespace korvi::test {

/// A section, the editing state and a scripted user interface for the editing operations,
/// counting what they report to the document (modified) and the view (repaints).
struct EditRig {
    std::unique_ptr<EditHistory> history = std::make_unique<EditHistory>();
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    ProcessState state;
    ScriptedUiServices ui;
    int modified = 0;  // edits committed (each marks the document modified and repaints)
    int repaints = 0;
    std::vector<EditKind> commits;

    /// The section, written directly by the rig's set-up and read by the checks; the
    /// operations under test change it through their edits.
    Section& TheSection() { return const_cast<Section&>(history->Current()); }
    Rect& Table() { return TheSection().Rects; }
    RectItem& Item(int i) { return Table().Item(i); }

    EditContext Context() {
        return EditContext{history->Current(), state, ui,
                           [this](EditKind kind) {
                               return SectionEdit(*history, kind, [this](EditKind committed) {
                                   // As the document's commit: the workspace gets the table and
                                   // the kind's reset rule.
                                   ws->Rects = history->Current().Rects;
                                   ApplyResetRule(EditKindRowOf(committed).Reset, *ws, ui);
                                   commits.push_back(committed);
                                   ++modified;
                                   ++repaints;
                               });
                           },
                           [this] { ++repaints; }};
    }

    /// Appends a rectangle as drawing makes one: material from the catalogue, a 1 × 1 mesh,
    /// internal sides ("内  部边界", "?").
    int Add(float x1, float y1, float x2, float y2, int material = 1) {
        const int i = Table().AppendSlot();
        RectItem& r = Item(i);
        r.X1 = x1;
        r.Y1 = y1;
        r.X2 = x2;
        r.Y2 = y2;
        r.NX = r.NY = 1;
        r.Material = static_cast<std::int8_t>(material);
        StoreField(r.Name, kNameBytes, FieldBytes(TheSection().Catalogue.Names[material], kCatalogueNameBytes));
        r.Conductivity = TheSection().Catalogue.Conductivity[material];
        r.Density = TheSection().Catalogue.Density[material];
        for (int s = 0; s < 4; ++s) {
            StoreField(r.KindText[s], kKindTextBytes, Utf8ToGbk("内  部边界"));
            StoreField(r.AlphaText[s], kAlphaTextBytes, "?");
            r.Kind[s] = Internal;
        }
        return i;
    }

    /// Gives side s of slot i a third-kind condition, texts and numbers.
    void SetThirdKind(int i, int s, float tf, const char* alphaText, float alpha) {
        RectItem& r = Item(i);
        StoreField(r.KindText[s], kKindTextBytes, Utf8ToGbk("第三类边界"));
        StoreField(r.AlphaText[s], kAlphaTextBytes, alphaText);
        r.Kind[s] = ThirdKind;
        r.Temp[s] = tf;
        r.Alpha[s] = alpha;
        r.Flux[s] = 0;
    }
};

/// The UTF-8 text of a record's text field.
inline std::string Text(const char* field, int width) { return FieldToUtf8(field, width); }

}  // namespace korvi::test
