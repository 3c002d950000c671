/*
 * Appends time stamps to a log file, either directly through StampTiming or from an event filter
 * that waits for an object's first paint.
 */
#include "app/TimingLog.h"

#include <QEvent>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace korvi {

void StampTiming(const char* event) {
    // Read once, at the first call; later changes of the variable have no effect.
    static const char* const path = std::getenv("KORVI_TIMING_LOG");
    if (path == nullptr) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (std::FILE* log = std::fopen(path, "a")) {
        // For example 12 s and 345678900 ns are written as 12345.679.
        std::fprintf(log, "%.3f %s\n", static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6,
                     event);
        std::fclose(log);
    }
}

// The watched object is also the parent and deletes the filter. The event text is not copied and
// must outlive it.
FirstPaintStamp::FirstPaintStamp(QObject* watched, const char* event) : QObject(watched), event_(event) {
    watched->installEventFilter(this);
}

bool FirstPaintStamp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        StampTiming(event_);
        watched->removeEventFilter(this);
    }
    // The paint event still reaches the object, so the stamp is taken before the object handles
    // it.
    return false;
}

}  // namespace korvi
