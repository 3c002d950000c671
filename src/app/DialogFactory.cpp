/*
 * Picks the Qt dialog for a model by trying the known model classes in turn; the first match
 * builds its dialog around the same model object, which is passed on by reference, and the caller
 * owns the result.
 */
#include "app/DialogFactory.h"

#include "app/DewPointDialog.h"
#include "app/CopyDialog.h"
#include "app/EndConditionDialog.h"
#include "app/FindRectDialog.h"
#include "app/FlipDialog.h"
#include "app/MaterialDialog.h"
#include "app/MoveDialog.h"
#include "app/PanDialog.h"
#include "app/PointOutputDialog.h"
#include "app/RectDialog.h"
#include "app/ScaleBoundsDialog.h"

namespace korvi {
namespace {

/// The model as the class its dialog id names, or nullptr when it is another class.
template <typename Model>
Model* As(DialogModel& model) {
    // The id is compared first and the cast then confirms the class, so a model of another class
    // that carries the same id gives nullptr instead of a wrong reference.
    return model.DialogId() == Model::kDialogId ? dynamic_cast<Model*>(&model) : nullptr;
}

}  // namespace

std::unique_ptr<ModelDialog> MakeDialogFor(DialogModel& model, UiServices& ui, QWidget* parent) {
    if (auto* m = As<CMaterialDlg>(model)) return std::make_unique<MaterialDialog>(*m, ui, parent);
    if (auto* m = As<CEndConditionDlg>(model)) return std::make_unique<EndConditionDialog>(*m, ui, parent);
    if (auto* m = As<CScaleBoundsDlg>(model)) return std::make_unique<ScaleBoundsDialog>(*m, ui, parent);
    if (auto* m = As<CFindRectDlg>(model)) return std::make_unique<FindRectDialog>(*m, ui, parent);
    if (auto* m = As<CPointOutputDlg>(model)) return std::make_unique<PointOutputDialog>(*m, ui, parent);
    if (auto* m = As<CDewPointDlg>(model)) return std::make_unique<DewPointDialog>(*m, ui, parent);
    if (auto* m = As<CRectDlg>(model)) return std::make_unique<RectDialog>(*m, ui, parent);
    if (auto* m = As<CPanDlg>(model)) return std::make_unique<PanDialog>(*m, ui, parent);
    if (auto* m = As<CFlipDlg>(model)) return std::make_unique<FlipDialog>(*m, ui, parent);
    if (auto* m = As<CMoveDlg>(model)) return std::make_unique<MoveDialog>(*m, ui, parent);
    // Matched by class alone: the copy directions share one model class across several dialog ids,
    // so there is no single kDialogId to compare.
    if (auto* m = dynamic_cast<CopyDirectionDlg*>(&model)) return std::make_unique<CopyDialog>(*m, ui, parent);
    // Callers must be ready for nullptr, the answer for a model that matches none of the classes
    // above.
    return nullptr;
}

}  // namespace korvi
