/*
 * Plays a dialog against queued answers, asking the model to validate each OK before it is
 * accepted.
 */
#include "platform/headless/ScriptedUiServices.h"

namespace korvi {

DialogResult ScriptedUiServices::RunModal(DialogModel& model) {
    dialogsRun_.push_back(model.DialogId());
    while (!answers_.empty()) {
        // Taken off the queue before it runs, so an answer may itself queue answers or run another
        // dialog.
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        if (answer(model) == DialogResult::Cancel) {
            model.OnCancel();
            return DialogResult::Cancel;
        }
        const std::string problem = model.Validate();
        if (problem.empty()) {
            model.OnOK();
            return DialogResult::Ok;
        }
        messages_.push_back(problem);
    }
    model.OnCancel();
    return DialogResult::Cancel;
}

}  // namespace korvi
