#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "document/CommandTable.h"
#include "document/SolvedTable.h"
#include "editing/EditContext.h"
#include "editing/EditHistory.h"
#include "editing/SectionEdit.h"
#include "model/ProcessState.h"
#include "model/Section.h"
#include "model/ViewGeometry.h"
#include "platform/UiServices.h"
#include "platform/Window.h"
#include "results/AutomaticMesh.h"
#include "solver/CalculationMonitor.h"
#include "solver/CalculationReport.h"
#include "solver/TempField.h"

namespace korvi {

/// The document: the section, the solver's workspace that calculates it, the editing state
/// around them, the modified flag and path, the project file, and the handlers and update
/// rules of the document's commands.
/// There is one document at a time; File, New keeps the section that is on screen.
class CKorviDoc {
public:
    /// The view geometry and the user-interface services belong to the program and outlive
    /// the document.
    CKorviDoc(ViewGeometry& view, UiServices& ui);

    /// The section, to read: it changes only through BeginEdit.
    const korvi::Section& Section() const { return history_.Current(); }
    TempField& Workspace() { return *workspace_; }
    const TempField& Workspace() const { return *workspace_; }

    /// The one way to change the section: an edit of the given kind (see SectionEdit). Its
    /// commit is one step of the history; it applies the kind's reset rule to the workspace,
    /// gives the workspace the new table (the workspace always holds a copy of the section's,
    /// which the calculation and the file read), and repaints.
    SectionEdit BeginEdit(EditKind kind);
    /// Makes section the document's section with no history, unmodified, as reading a file
    /// does (the workspace is given its table, its result is left as it is).
    void ReplaceSection(const korvi::Section& section);

    // Undo and redo of the section's edits.

    /// Whether there is a step to undo (redo) and no calculation runs.
    bool CanUndo() const;
    bool CanRedo() const;
    /// The status-bar prompt of the undo (redo) item: "恢复：" ("重做：") and the step's name, or
    /// empty when there is none.
    std::string UndoPrompt() const;
    std::string RedoPrompt() const;
    /// Set while a calculation runs on the section (from StartCalculation to FinishCalculation,
    /// or within RunCalculation): undo, redo and every other command of the document wait.
    void SetCalculationRunning(bool running) { calculating_ = running; }
    bool CalculationRunning() const { return calculating_; }
    ProcessState& State() { return state_; }
    const ProcessState& State() const { return state_; }

    // Document life cycle. Each returns false when the operation did not take place (its
    // message has been shown).

    /// Starts an untitled, unmodified document with the section that is on screen.
    bool OnNewDocument();
    /// Opens a project file and shows it at the scale it was saved with. A file that cannot be
    /// read whole and valid is refused with a message naming the reason, and the open section
    /// and the view stay as they were. A stored result is checked as TrustStoredResult does;
    /// one that stopped at the cap is shown with its warning.
    bool OnOpenDocument(const std::string& path);
    /// Saves the section with the view's scale. A failed save leaves the previous file intact.
    bool OnSaveDocument(const std::string& path);

    /// Modified while the section is not at the state last saved or opened (undoing back to it
    /// clears the flag), and after anything else the file keeps changed (a calculation, the
    /// colour-scale bounds) until the next save.
    bool IsModified() const { return history_.CurrentId() != cleanId_; }
    /// Marks the document modified (no undo returns it to its saved state), or takes the
    /// current state as the saved one.
    void SetModifiedFlag(bool modified = true);
    const std::string& PathName() const { return path_; }

    /// The window of the document's view, on which commands draw at once what they show (the
    /// colour map, the colour scale). Without one they only change the display flags.
    void AttachWindow(Window* window) { window_ = window; }

    /// Called whenever all views must repaint (after opening a file, after edits).
    void SetUpdateAllViews(std::function<void()> update) { updateAllViews_ = std::move(update); }
    void UpdateAllViews() const {
        if (updateAllViews_) updateAllViews_();
    }

    // Commands.

    /// Every command the document handles, with its rules and its handler.
    static std::span<const DocumentCommand> Commands();
    /// Whether the document has a handler for the command.
    bool HasHandler(int id) const;
    /// Runs a command's handler; false when the document has none for the id. A command that
    /// reads the result runs only when TrustStoredResult passes it.
    bool OnCommand(int id);
    /// Checks the workspace's result before it is used (CheckStoredResult): true when it may
    /// be used, or when there is none. A result that fails is refused with a message naming
    /// the cause and the compute command, and dropped with its displays (as a transform drops
    /// them), so that nothing reads it until it is calculated again.
    bool TrustStoredResult();
    /// The enable and check state of a command by the document's rules; a command the
    /// document does not know is disabled.
    CommandState UpdateCommand(int id) const;

    /// The compute command: runs the calculation and, when it reaches a field (converged or
    /// stopped at the cap), shows the colour map and its scale, ends the modify and copy modes,
    /// repaints and marks the document modified. The calculation is shown by shown when given
    /// (the results are made all the same); else on the attached window, where Esc cancels it,
    /// or off screen, with its messages in message boxes. Returns what the calculation did.
    CalculationReport RunCalculation(CalculationMonitor* shown = nullptr);

    /// The compute command run elsewhere (the desktop program's worker thread): hands out a
    /// copy of the workspace to calculate and marks the calculation running (CalculationRunning),
    /// which disables every command of the document until FinishCalculation takes the copy back. The copy is
    /// calculated with CalculateCopy (results/SolveCopy.h).
    std::unique_ptr<TempField> StartCalculation();
    /// Takes back the copy StartCalculation handed out, however its calculation ended (the
    /// field reached stays, as when the calculation ran here), and then does what the compute
    /// command does after a calculation that reached a field. automatic: the copy's section
    /// solved on its calculation mesh after its calculation, when the end conditions asked for it.
    void FinishCalculation(std::unique_ptr<TempField> calculated, const CalculationReport& report,
                           std::optional<AutoMeshResult> automatic = std::nullopt);
    /// The section solved on its calculation mesh by the last calculation, for as long as it
    /// describes what is on screen: the section is still in the state it was calculated in (an
    /// edit, an undo or redo to another state, New and Open each leave that state) and the
    /// workspace holds that calculation's result. Else null: the figures are the user mesh's.
    /// The file never keeps it.
    const AutoMeshResult* AutomaticResult() const;
    /// Where the compute command runs its calculation: a front end that calculates elsewhere
    /// (StartCalculation, FinishCalculation) gives its starter; without one the command runs
    /// RunCalculation here.
    void SetCalculationStarter(std::function<void()> start) { startCalculation_ = std::move(start); }

    /// What the editing operations of a click or command work on: this document's section
    /// (changed through BeginEdit), its editing state, its view's repaint and its window for
    /// marking rectangles.
    EditContext Editing();

private:
    /// Says why the stored result cannot be used and drops it with its displays.
    void RefuseStoredResult(const std::string& problem);

    // The command handlers, each listed with its rules in the document's command table.

    /// The six edit-mode commands: switch the mode on, or off when it was on.
    template <EditMode M>
    void OnEditMode() {
        SwitchEditMode(M);
    }
    void SwitchEditMode(EditMode mode);
    /// The change-material click mode on or off.
    void OnChangeMaterial();
    void OnUndo();
    void OnRedo();
    /// What follows every change of the section (a commit, an undo or a redo) of a kind: the
    /// workspace gets the new table and the kind's reset rule, a result dropped is kept for the
    /// section it belongs to and shown again when the section is that one again, and the view
    /// repaints (after drawing, whose rectangle is on the screen already, only when a display
    /// changed). committed: the change is an edit just made, not an undo or redo.
    void SectionChanged(EditKind kind, bool committed);
    /// The point-temperature read-out on or off.
    void OnPointTemp();
    /// The compute command of the menu: the starter's calculation when there is one, else
    /// RunCalculation, its report left to the monitor's messages.
    void OnCalculate();
    /// What the compute command does after its calculation: a field reached is shown.
    void ShowCalculated(const CalculationReport& report);
    /// Ends the modify and copy modes, as showing a result does.
    void EndModifyAndCopyModes();
    void ShowViewCornerInStatusBar();

    void OnEndCondition();

    // Transforms of the whole section.
    void OnPan();
    void OnFlip();
    void OnRotate();

    // Display commands of the results.
    void OnColourMap();
    void OnColourScale();
    void OnIsotherms();
    void OnScaleBounds();

    // Commands on the section as a whole.
    void OnSetInternalBoundaries();
    void OnShowMesh();
    void OnMeshTotals();
    /// Switches a click mode as SwitchClickMode does (true: now on); labels that the switch
    /// takes off the screen's mode are cleared from the window with a repaint.
    bool SwitchMode(std::int32_t TempField::*mode);
    // Click modes along the sides.
    void OnBoundaryTempCurve();
    void OnHeatFlowCurve();
    void OnBoundaryLabels();

    // Analyses of the solved section.
    void OnLinearTransmittance();
    void OnHeatFlowSummary();
    void OnDewPoint();

    ViewGeometry& view_;
    UiServices& ui_;
    /// Gives the workspace a copy of the section's table, as it is now.
    void GiveTableToWorkspace();

    EditHistory history_;
    std::unique_ptr<TempField> workspace_;
    SolvedTable solved_;
    ProcessState state_;
    EditHistory::StateId cleanId_ = history_.CurrentId();
    bool calculating_ = false;
    std::string path_;
    std::function<void()> updateAllViews_;
    Window* window_ = nullptr;
    std::function<void()> startCalculation_;
    /// The last calculation's automatic mesh and the history's state it belongs to.
    std::optional<AutoMeshResult> automatic_;
    EditHistory::StateId automaticState_ = 0;
};

}  // namespace korvi
