#pragma once

#include <array>
#include <cstdint>

#include "solver/Capacities.h"

namespace korvi {

/// Layout of V_InforArray and H_InforArray (n = COLUMS or ROWS, i a mesh column or row,
/// lines L and segments S numbered from 1). The front grows upwards from entry 0, the
/// segments downwards from entry 10000.
namespace infor {

constexpr int kLastEntry = kInforCapacity - 1;  // 10000
constexpr int kCount = 0;      // n
constexpr int kLines = 1;      // number of lines
constexpr int kSections = 2;   // number of segments

constexpr int LineCount(int i) { return 3 + 2 * i; }
constexpr int FirstLine(int i) { return 4 + 2 * i; }
constexpr int SegmentCount(int n, int line) { return 2 * n + 1 + 2 * line; }
constexpr int FirstSegment(int n, int line) { return 2 * n + 2 + 2 * line; }
constexpr int SegmentType(int s) { return 10001 - 4 * s; }
constexpr int SegmentLast(int s) { return 10002 - 4 * s; }
constexpr int SegmentFirst(int s) { return 10003 - 4 * s; }
constexpr int SegmentRect(int s) { return 10004 - 4 * s; }

/// Entries used by n positions, `lines` lines and `sections` segments.
constexpr long long UsedEntries(int n, int lines, int sections) {
    return 3 + 2LL * n + 2LL * lines + 4LL * sections;
}

}  // namespace infor

/// One segment of a line: the run of nodes of one rectangle, from mesh position First to Last.
struct LineSegment {
    int Type;   // SegmentType: −1 first, 0 inner, 1 last, 2 single cell of the rectangle across
    int First;  // first mesh row (column line) or column (row line)
    int Last;
    int Rect;   // record number
};

/// Read access to a line information array that was built successfully.
class InforReader {
public:
    explicit InforReader(const std::array<std::int32_t, kInforCapacity>& a) : a_(a) {}

    int Positions() const { return At(infor::kCount); }
    int LineCount(int i) const { return At(infor::LineCount(i)); }
    int FirstLine(int i) const { return At(infor::FirstLine(i)); }
    int SegmentCount(int line) const { return At(infor::SegmentCount(Positions(), line)); }
    int FirstSegment(int line) const { return At(infor::FirstSegment(Positions(), line)); }
    LineSegment Segment(int s) const {
        return {At(infor::SegmentType(s)), At(infor::SegmentFirst(s)), At(infor::SegmentLast(s)),
                At(infor::SegmentRect(s))};
    }

private:
    int At(int index) const { return a_[static_cast<std::size_t>(index)]; }
    const std::array<std::int32_t, kInforCapacity>& a_;
};

}  // namespace korvi
