#include "editing/RectEditing.h"

#include "editing/CMaterialDlg.h"
#include "editing/CRectDlg.h"
#include "editing/RectPropagation.h"
#include "model/GbkText.h"

namespace korvi {

int ModifyRect(const EditContext& ctx, int i, Propagation propagation) {
    Rect& table = ctx.Table();
    ctx.MarkRectangle(i);
    const RememberedRect before = RememberedRect::Of(table.Item(i));
    const int result = EditAttributes(ctx.Section, i, ctx.State, ctx.Ui);
    if (result == 1) {
        ctx.Workspace.ResetAfterEdit();
        if (propagation == Propagation::ByNameAndOutline) {
            PropagateMaterialByName(table, i, before.Name);
            PropagateSideConditions(table, i, before);
        }
        ctx.Modified();
    }
    ctx.Repaint();
    return result;
}

int ChangeMaterial(const EditContext& ctx, int i) {
    ctx.MarkRectangle(i);
    CMaterialDlg dialog(ctx.State, ctx.Section.Catalogue);
    const bool ok = ctx.Ui.RunModal(dialog) == DialogResult::Ok;
    if (ok) {
        MaterialCatalogue& catalogue = ctx.Section.Catalogue;
        dialog.ApplyToCatalogue(catalogue);
        const int m = ctx.State.CurrentMaterial;
        RectItem& r = ctx.Table().Item(i);
        StoreField(r.Name, kNameBytes, FieldBytes(catalogue.Names[m], kCatalogueNameBytes));
        r.Conductivity = catalogue.Conductivity[m];
        r.Density = catalogue.Density[m];
        r.Material = static_cast<std::int8_t>(m);
        ctx.Modified();
        ctx.Workspace.ResetAfterEdit();
    }
    ctx.Repaint();
    return ok ? 1 : 0;
}

}  // namespace korvi
