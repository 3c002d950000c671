#pragma once

#include <QObject>
#include <QShortcut>
#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "document/CKorviDoc.h"
#include "model/ViewGeometry.h"
#include "platform/Canvas.h"
#include "platform/PixelRect.h"
#include "platform/UiServices.h"
#include "results/AutomaticMesh.h"
#include "solver/CalculationReport.h"
#include "solver/TempField.h"

namespace korvi {

class KorviViewWidget;

/// The desktop program's compute command: the calculation runs on a worker thread, on the
/// copy of the workspace the document hands out, while the window goes on answering (it
/// repaints, scrolls and zooms; the document's commands wait, disabled). What the calculation
/// tells its monitor reaches the window in its order: the progress lines, drawn on a band of
/// their own over the picture, the field reached, drawn as the map from a snapshot every few
/// progress refreshes, and the messages, each in its box. Esc cancels at the iteration's next
/// check; at the end the copy goes back to the document. With the automatic mesh among the end
/// conditions the worker then solves the section on its calculation mesh (each refinement in
/// the progress lines, Esc stopping it) and its figures follow in a message.
class CalculationRun : public QObject {
public:
    /// All of them outlive the run; window takes the Esc shortcut.
    CalculationRun(CKorviDoc& document, KorviViewWidget& view, const ViewGeometry& geometry, UiServices& ui,
                   QWidget* window);
    /// Cancels a running calculation and waits for its thread; its result is dropped.
    ~CalculationRun() override;

    /// Starts the calculation of the document's workspace.
    void Start();
    bool Running() const { return worker_.joinable(); }
    /// Asks the running calculation to stop at its next check, keeping the field reached.
    void Cancel() { cancel_ = true; }
    /// Calls then once the running calculation has been handed back, or now when none runs.
    void WhenEnded(std::function<void()> then);

    /// Draws the progress over a repainted picture: the map of the last snapshot, then the band
    /// with the progress lines.
    void DrawProgress(Canvas& canvas) const;
    /// The two progress lines the band shows; after a calculation, its last ones.
    const std::array<std::string, 2>& ProgressLines() const { return lines_; }

private:
    class WorkerMonitor;
    class AutoMeshLines;

    /// On the worker, after a calculation that reached its result with the automatic mesh
    /// asked for: solves the copy's section on its calculation mesh, each pass shown in the
    /// progress lines, Esc stopping it.
    AutoMeshResult SolveAutomatically();

    /// From the worker: event runs on the window's thread, after those posted before it.
    void Post(std::function<void()> event);
    /// On the window's thread: runs the posted events in order. One that shows a message box
    /// holds back the others until the box is answered, as the calculation's messages come one
    /// after the other.
    void Deliver();
    void SetLines(std::array<std::string, 2> lines);
    void TakeSnapshot(std::unique_ptr<TempField> snapshot);
    void Finish(const CalculationReport& report, std::optional<AutoMeshResult> automatic);
    PixelRect Band() const;

    CKorviDoc& document_;
    KorviViewWidget& view_;
    const ViewGeometry& geometry_;
    UiServices& ui_;
    QShortcut escape_;

    std::unique_ptr<TempField> copy_;  // the worker's own until it has ended
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::mutex postedLock_;
    std::deque<std::function<void()>> posted_;
    bool delivering_ = false;

    // What the window shows of the running calculation.
    std::array<std::string, 2> lines_;
    std::unique_ptr<TempField> snapshot_;
    std::vector<std::function<void()>> whenEnded_;
};

}  // namespace korvi
