/*
 * Run-length encodes the rectangles met along each mesh column or row: neighbouring cells of one
 * rectangle form a segment, and segments without a hole between them form a line. SectionOwners
 * supplies the rectangle of each cell, SegmentTypeAt classifies how the position crosses it, and
 * Recorder numbers and stores the entries. The mesh lines and their counts are read here, so the
 * global mesh has to be built first.
 */
#include "solver/FindLineSegments.h"

#include <cmath>

#include "solver/InforLayout.h"
#include "platform/Format.h"
#include "solver/SectionCellMesh.h"

namespace korvi {
namespace {

constexpr double kTypeTolerance = 0.01;  // mm

bool Near(float a, float b) { return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < kTypeTolerance; }

/// Where a line at coordinate v crosses rectangle r, relative to its own cells.
int SegmentTypeAt(const RectItem& r, float v, LineDirection direction) {
    const bool columns = direction == LineDirection::Columns;
    const int cells = columns ? r.NX : r.NY;
    // A single cell is first and last at once and would match the -1 test below, so it gets its
    // own type beforehand.
    if (cells == 1) return 2;
    const float lo = columns ? r.X1 : r.Y1;
    const float hi = columns ? r.X2 : r.Y2;
    const float size = (hi - lo) / static_cast<float>(cells);
    // Centre of the lowest cell, left or bottom. With X1 = 0, X2 = 10 and NX = 5 the size is 2: a
    // column at 1 gives -1, at 9 gives 1, at 5 gives 0.
    if (Near(v, lo + size / 2)) return -1;
    if (Near(v, hi - size / 2)) return 1;
    return 0;
}

/// Collects one information array. Entries that would fall outside it are dropped while the
/// counts go on, so that the overflow message can name the full totals.
class Recorder {
public:
    Recorder(std::array<std::int32_t, kInforCapacity>& a, int n) : a_(a), n_(n) {}

    void Put(int index, int value) {
        if (index >= 0 && index <= infor::kLastEntry) a_[static_cast<std::size_t>(index)] = value;
    }
    void StartLine() {
        ++lines;
        // Lines and segments are numbered from 1 across all positions; sections + 1 is the number
        // the next StartSegment takes, so StartLine has to come first.
        Put(infor::FirstSegment(n_, lines), sections + 1);
    }
    void StartSegment(int rect, int first, int type) {
        ++sections;
        Put(infor::SegmentRect(sections), rect);
        Put(infor::SegmentFirst(sections), first);
        Put(infor::SegmentType(sections), type);
    }
    void EndSegment(int last) { Put(infor::SegmentLast(sections), last); }
    void EndLine(int segments) { Put(infor::SegmentCount(n_, lines), segments); }

    int lines = 0;
    int sections = 0;

private:
    std::array<std::int32_t, kInforCapacity>& a_;
    int n_;
};

}  // namespace

int FindLineSegments(TempField& ws, UiServices& ui, LineDirection direction) {
    const bool columns = direction == LineDirection::Columns;
    const int n = columns ? ws.COLUMS : ws.ROWS;
    const int along = columns ? ws.ROWS : ws.COLUMS;
    auto& array = columns ? ws.V_InforArray : ws.H_InforArray;
    // Each record's cells painted once, instead of a search of the table at every node.
    const std::vector<std::int32_t> owners = SectionOwners(ws);
    const auto owner = [&](int i, int j) {
        // Owners are stored column by column, ROWS entries each, whichever direction is walked.
        return owners[static_cast<std::size_t>(columns ? i * ws.ROWS + j : j * ws.ROWS + i)];
    };
    const auto type = [&](int rect, int i) {
        const auto& lines = columns ? ws.XX : ws.YY;
        return SegmentTypeAt(ws.Rects.Item(rect), lines[static_cast<std::size_t>(i)], direction);
    };

    Recorder rec(array, n);
    rec.Put(infor::kCount, n);
    for (int i = 0; i < n; ++i) {
        int first = 0;
        int last = -1;
        while (first < along && (last = owner(i, first)) < 0) ++first;
        if (last < 0) {
            ui.MessageBox(Format(columns ? "第 %d 列没有计算点 ！" : "第 %d 排没有计算点 ！", i));
            return 0;
        }
        rec.StartLine();
        rec.Put(infor::FirstLine(i), rec.lines);
        rec.StartSegment(last, first, type(last, i));
        int linesHere = 1;
        int segmentsHere = 1;
        // Owners -1 2 2 5 -1 2 give segments 1..2 and 3..3 in one line, then 5..5 in a second
        // line.
        for (int j = first + 1; j < along; ++j) {
            const int current = owner(i, j);
            if (current == last) continue;
            // A negative last means the segment was already closed at the edge of the hole.
            if (last >= 0) rec.EndSegment(j - 1);
            if (current >= 0) {
                if (last < 0) {  // a new line after a hole
                    rec.EndLine(segmentsHere);
                    rec.StartLine();
                    ++linesHere;
                    segmentsHere = 0;
                }
                rec.StartSegment(current, j, type(current, i));
                ++segmentsHere;
            }
            last = current;
        }
        rec.EndLine(segmentsHere);
        rec.Put(infor::LineCount(i), linesHere);
        if (last >= 0) rec.EndSegment(along - 1);
    }
    rec.Put(infor::kLines, rec.lines);
    rec.Put(infor::kSections, rec.sections);
    (columns ? ws.V_LINES : ws.H_LINES) = rec.lines;
    (columns ? ws.V_SECTIONS : ws.H_SECTIONS) = rec.sections;

    // Tested after the walk because the totals are known only then; the line and section counts
    // are already stored when this fails.
    if (infor::UsedEntries(n, rec.lines, rec.sections) > infor::kLastEntry) {
        ui.MessageBox(columns ? Format("COLUMS=%d  V_LINES=%d  V_SECTIONS=%d\nV_InforArray is overflow !", n,
                                            rec.lines, rec.sections)
                              : Format("ROWS=%d  H_LINES=%d  H_SECTIONS=%d\nH_InforArray is overflow !", n,
                                            rec.lines, rec.sections));
        return 0;
    }
    return 1;
}

}  // namespace korvi
