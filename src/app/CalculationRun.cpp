#include "app/CalculationRun.h"

#include <QApplication>
#include <chrono>
#include <optional>

#include "app/KorviViewWidget.h"
#include "platform/Format.h"
#include "results/AutoMeshText.h"
#include "results/AutomaticMesh.h"
#include "results/ResultLayers.h"
#include "results/SolveCopy.h"
#include "solver/CalculationMonitor.h"
#include "solver/ProgressLine.h"

namespace korvi {

/// The calculation's monitor on the worker thread: every event goes to the window's thread as
/// data, nothing here touches the window.
class CalculationRun::WorkerMonitor : public CalculationMonitor {
public:
    explicit WorkerMonitor(CalculationRun& run) : run_(run) {}

    void Begin() override {}
    void End(const CalculationReport&) override {}
    void StepStarted(std::string_view text) override { ShowFirstLine(text); }
    void IterationStarted(std::string_view text) override { ShowFirstLine(text); }
    void StepDetail(std::string_view text) override {
        lines_[1] = std::string(text);
        Show();
    }
    void TestMade(const TestReading& test) override {
        lines_ = TestLines(test);
        // The test's heat flows are the user mesh's; the automatic mesh's passes name their own.
        lines_[1] += "   " + UserMeshBrief(*run_.copy_);
        Show();
    }
    void Message(MessageLevel, std::string_view text) override {
        run_.Post([run = &run_, message = std::string(text)] { run->ui_.MessageBox(message); });
    }
    void ShowProgress(TempField& workspace) override {
        // A snapshot costs a copy of the workspace: the map follows a few times a second.
        const auto now = std::chrono::steady_clock::now();
        if (now - lastSnapshot_ < kSnapshotInterval) return;
        lastSnapshot_ = now;
        auto snapshot = std::make_unique<TempField>(workspace);
        run_.Post([run = &run_, s = std::shared_ptr<TempField>(std::move(snapshot))]() mutable {
            run->TakeSnapshot(std::make_unique<TempField>(std::move(*s)));
        });
    }
    int Evaluate(TempField&) override { return 1; }
    bool Cancelled() override { return run_.cancel_; }

private:
    static constexpr auto kSnapshotInterval = std::chrono::milliseconds(250);

    void ShowFirstLine(std::string_view text) {
        lines_[0] = std::string(text);
        Show();
    }
    void Show() {
        run_.Post([run = &run_, lines = lines_] { run->SetLines(lines); });
    }

    CalculationRun& run_;
    std::array<std::string, 2> lines_;
    std::chrono::steady_clock::time_point lastSnapshot_{};
};

/// The automatic mesh's monitor on the worker thread: each pass becomes the progress lines.
class CalculationRun::AutoMeshLines : public AutoMeshMonitor {
public:
    explicit AutoMeshLines(CalculationRun& run) : run_(run) {}

    void PassFinished(const AutoMeshResult& sofar) override {
        const MeshPass& p = *sofar.Last();
        std::array<std::string, 2> lines{
            Format(" 自动网格 第 %d 次加密：%lld 个节点，最小网格 %.4f mm ", p.Level, p.Unknowns, p.FinestCell),
            sofar.RelativeErrorOfQ ? Format(" 热流 %.5f W，估计误差 %.4f %% ", p.TotalHeatFlow, *sofar.RelativeErrorOfQ * 100)
                                   : Format(" 热流 %.5f W ", p.TotalHeatFlow)};
        run_.Post([run = &run_, lines] { run->SetLines(lines); });
    }
    bool Cancelled() override { return run_.cancel_; }

private:
    CalculationRun& run_;
};

AutoMeshResult CalculationRun::SolveAutomatically() {
    AutoMeshLines lines(*this);
    AutoMeshTarget target;
    target.RelativeError = static_cast<double>(copy_->AutoMeshTarget) / 100;
    return SolveOnAutomaticMesh(copy_->Rects, target, &lines);
}

CalculationRun::CalculationRun(CKorviDoc& document, KorviViewWidget& view, const ViewGeometry& geometry,
                               UiServices& ui, QWidget* window)
    : document_(document), view_(view), geometry_(geometry), ui_(ui), escape_(QKeySequence(Qt::Key_Escape), window) {
    escape_.setContext(Qt::WindowShortcut);
    escape_.setEnabled(false);
    connect(&escape_, &QShortcut::activated, this, [this] { Cancel(); });
}

CalculationRun::~CalculationRun() {
    if (!Running()) return;
    cancel_ = true;
    worker_.join();
    view_.SetOverlay({});
    QApplication::restoreOverrideCursor();
}

void CalculationRun::Start() {
    if (Running()) return;
    copy_ = document_.StartCalculation();
    cancel_ = false;
    lines_ = {};
    snapshot_.reset();
    escape_.setEnabled(true);
    // The window answers all the while: the cursor shows that work goes on behind it.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    view_.SetOverlay([this](Canvas& canvas) { DrawProgress(canvas); });
    view_.InvalidateRect(Band(), false);
    worker_ = std::thread([this] {
        WorkerMonitor monitor(*this);
        const CalculationReport report = CalculateCopy(*copy_, monitor);
        // The user mesh's result is what the document stores; the automatic mesh's figures
        // follow it in a message and stay with the document while the section is unchanged.
        std::optional<AutoMeshResult> automatic;
        if (report.Computed() && copy_->AutoMesh && !cancel_) automatic = SolveAutomatically();
        const std::string figures = automatic ? UserMeshLine(*copy_) + AutoMeshSummary(*automatic) : "";
        Post([this, report, automatic = std::move(automatic)]() mutable { Finish(report, std::move(automatic)); });
        if (!figures.empty()) Post([this, figures] { ui_.MessageBox(figures); });
    });
}

void CalculationRun::WhenEnded(std::function<void()> then) {
    if (Running()) {
        whenEnded_.push_back(std::move(then));
    } else {
        then();
    }
}

void CalculationRun::Post(std::function<void()> event) {
    {
        const std::lock_guard<std::mutex> lock(postedLock_);
        posted_.push_back(std::move(event));
    }
    QMetaObject::invokeMethod(this, [this] { Deliver(); }, Qt::QueuedConnection);
}

void CalculationRun::Deliver() {
    if (delivering_) return;  // a message box is open: the rest waits for its answer
    delivering_ = true;
    for (;;) {
        std::function<void()> event;
        {
            const std::lock_guard<std::mutex> lock(postedLock_);
            if (posted_.empty()) break;
            event = std::move(posted_.front());
            posted_.pop_front();
        }
        event();
    }
    delivering_ = false;
}

PixelRect CalculationRun::Band() const {
    const PixelRect client = view_.ClientRect();
    return {kProgressLeft, kProgressTop, client.right, kProgressTop + 2 * kProgressLinePitch};
}

void CalculationRun::SetLines(std::array<std::string, 2> lines) {
    if (lines == lines_) return;
    lines_ = std::move(lines);
    view_.InvalidateRect(Band(), false);
}

void CalculationRun::TakeSnapshot(std::unique_ptr<TempField> snapshot) {
    snapshot_ = std::move(snapshot);
    // Only the section's extent changes with the field (the band is drawn over it).
    const TempField& s = *snapshot_;
    const auto x = [this](float v) { return static_cast<int>(geometry_.WorldToClientX(v)); };
    const auto y = [this](float v) { return static_cast<int>(geometry_.WorldToClientY(v)); };
    view_.InvalidateRect(PixelRect{x(s.XMin) - 1, y(s.YMax) - 1, x(s.XMax) + 2, y(s.YMin) + 2}, false);
}

void CalculationRun::DrawProgress(Canvas& canvas) const {
    if (snapshot_) DrawResultLayers(*snapshot_, canvas, geometry_, ProgressLayers(*snapshot_));
    // The lines on a band of their own, readable over the map.
    canvas.SetTextColour(kRed);
    DrawClearedProgressLine(canvas, kProgressTop, lines_[0]);
    DrawClearedProgressLine(canvas, kProgressTop + kProgressLinePitch, lines_[1]);
}

void CalculationRun::Finish(const CalculationReport& report, std::optional<AutoMeshResult> automatic) {
    worker_.join();
    escape_.setEnabled(false);
    view_.SetOverlay({});
    snapshot_.reset();
    QApplication::restoreOverrideCursor();
    view_.Invalidate(true);
    document_.FinishCalculation(std::move(copy_), report, std::move(automatic));
    std::vector<std::function<void()>> then = std::move(whenEnded_);
    whenEnded_.clear();
    for (auto& f : then) f();
}

}  // namespace korvi
