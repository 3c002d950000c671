#pragma once

#include <QObject>

namespace korvi {

/// Appends "MILLISECONDS EVENT" (the monotonic clock, to the microsecond) to the file the
/// environment variable KORVI_TIMING_LOG names, so that a script can time what the program does
/// between two events as the user sees them (scripts/f5-timing: F5 to the result box); does
/// nothing when the variable is not set.
void StampTiming(const char* event);

/// Stamps event when the object it filters is first painted, then stops filtering.
class FirstPaintStamp : public QObject {
public:
    FirstPaintStamp(QObject* watched, const char* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const char* event_;
};

}  // namespace korvi
