/*
 * Runs the two clicks that change a rectangle's attributes, each marking it first and gathering
 * its changes in one edit, so that one undo takes back the follow-up changes as well. ModifyRect
 * opens the edit before its dialog, which works on the edit's section; ChangeMaterial opens it
 * only after OK.
 */
#include "editing/RectEditing.h"

#include "editing/CMaterialDlg.h"
#include "editing/CRectDlg.h"
#include "editing/RectPropagation.h"
#include "model/GbkText.h"

namespace korvi {

int ModifyRect(const EditContext& ctx, int i, Propagation propagation) {
    ctx.MarkRectangle(i);
    SectionEdit edit = ctx.Begin(EditKind::Modify);
    Rect& table = edit.Section().Rects;
    // Taken before the dialog overwrites the slot: propagation needs the old name to find its
    // fellows and the old sides to see which ones changed.
    const RememberedRect before = RememberedRect::Of(table.Item(i));
    const int result = EditAttributes(edit.Section(), i, ctx.State, ctx.Ui);
    if (result == 1) {
        // The dialog can also delete, which is known only now, so the step's kind is corrected
        // before the commit.
        if (table.IsDeleted(i)) edit.SetKind(EditKind::Delete);
        if (propagation == Propagation::ByNameAndOutline) {
            PropagateMaterialByName(table, i, before.Name);
            PropagateSideConditions(table, i, before);
        }
    }
    // The mark goes in every case: the commit repaints when the section changed.
    if (!edit.Commit()) ctx.Repaint();
    return result;
}

int ChangeMaterial(const EditContext& ctx, int i) {
    ctx.MarkRectangle(i);
    CMaterialDlg dialog(ctx.State, ctx.Section.Catalogue);
    if (ctx.Ui.RunModal(dialog) != DialogResult::Ok) {
        ctx.Repaint();
        return 0;
    }
    SectionEdit edit = ctx.Begin(EditKind::ChangeMaterial);
    MaterialCatalogue& catalogue = edit.Section().Catalogue;
    dialog.ApplyToCatalogue(catalogue);
    // Indexes the catalogue arrays and is then narrowed to int8_t, so it must be a valid entry no
    // greater than 127.
    const int m = ctx.State.CurrentMaterial;
    RectItem& r = edit.Section().Rects.Item(i);
    StoreField(r.Name, kNameBytes, FieldBytes(catalogue.Names[m], kCatalogueNameBytes));
    r.Conductivity = catalogue.Conductivity[m];
    r.Density = catalogue.Density[m];
    r.Material = static_cast<std::int8_t>(m);
    if (!edit.Commit()) ctx.Repaint();
    return 1;
}

}  // namespace korvi
