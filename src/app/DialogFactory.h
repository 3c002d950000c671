#pragma once

#include <memory>

#include "app/ModelDialog.h"

namespace korvi {

/// The Qt dialog for a dialog model, chosen by its dialog id; nullptr for a model without one.
std::unique_ptr<ModelDialog> MakeDialogFor(DialogModel& model, UiServices& ui, QWidget* parent);

}  // namespace korvi
