#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/MaterialCatalogue.h"
#include "solver/TempField.h"

namespace korvi {

// The .kvd project file: a raw little-endian stream without header or version.
//   u16 n | n × (3 flag bytes + 276-byte RectItem) | 512552 bytes of workspace and catalogue
// The workspace part is, in order: Computed, COLUMS, ROWS (int32); XMin, XMax, YMin, YMax;
// TField1[100001]; XX[501]; YY[501]; BoundaryTemp[15001]; SideFluxDensity, SideHeatFlow,
// SidePercent [2004 each]; TotalInflow; TotalOutflow; SideMeanTemp, SideMaxTemp, SideMinTemp
// [2004 each]; SavedScale; ScaleHigh; ScaleLow (all float32); then the 392-byte catalogue.

constexpr std::size_t kProjectHeaderBytes = 2;
constexpr std::size_t kProjectEntryBytes = 3 + 276;
constexpr std::size_t kProjectFixedBytes = 512552;

/// Length of a project file holding n rectangles.
constexpr std::size_t ProjectFileSize(std::size_t n) {
    return kProjectHeaderBytes + kProjectEntryBytes * n + kProjectFixedBytes;
}

/// The file image of a section: its live slots in table order (deleted slots dropped, the table
/// in memory untouched), then the workspace fields and the catalogue. SavedScale is written as
/// the workspace holds it; the document copies the view's Scale into it first.
std::vector<std::uint8_t> EncodeProject(const TempField& workspace, const MaterialCatalogue& catalogue);

/// Loads a file image into the workspace and the catalogue. The whole image is checked first:
/// on any problem the message naming the reason (in Chinese, with the numbers involved; the
/// caller adds the path) is returned and the workspace and the catalogue are left as they
/// were. Refused are: a length other than ProjectFileSize(n), more than Rect::MaxRect
/// rectangles, an entry whose NX or NY lies outside 1..1000 or whose X1, Y1, X2 or Y2 is not
/// finite, COLUMS or ROWS outside 0..500 or COLUMS·ROWS over 100000, a SavedScale that is not
/// a positive finite number, a ScaleLow or ScaleHigh that is not finite. Everything else is
/// taken as stored (a Material outside 1..7, non-finite temperatures and results, a result
/// whose mesh no longer matches the table): code using those values guards them.
/// On success (empty result): Count = n and slots 0..n−1 as stored (slots from n up are not
/// touched), the workspace fields and the catalogue as stored, and ShowColourMap = 1 exactly
/// when the file carries a result (Computed ≠ 0). Computed always comes from the file, so the
/// caller need not clear it beforehand. Nothing else changes; a view showing the section
/// applies SavedScale itself.
std::string LoadProject(std::span<const std::uint8_t> bytes, TempField& workspace, MaterialCatalogue& catalogue);

/// The longest valid project file: one of Rect::MaxRect rectangles.
constexpr std::size_t kLargestProjectFileBytes = ProjectFileSize(Rect::MaxRect);

/// Reads a project file's bytes (ReadWholeFile of platform/FileReading.h): anything but a
/// regular file, and a file longer than the longest valid project file, is refused unread.
/// Returns the reason on failure, naming the path (and leaves bytes empty).
std::string ReadProjectFile(const std::string& path, std::vector<std::uint8_t>& bytes);

/// What came of LoadProjectFile: an empty Problem when the section was loaded. A file that
/// could not be read gives ReadProjectFile's reason, which names the path; a file whose
/// contents were refused gives LoadProject's reason, without the path, and Refused.
struct ProjectFileLoad {
    std::string Problem;
    bool Refused = false;

    bool Loaded() const { return Problem.empty(); }
    /// The message the program shows when opening path failed: a file whose contents were
    /// refused is named, a file that could not be read already names itself.
    std::string OpenMessage(const std::string& path) const;
};

/// Reads the project file at path and loads it into the workspace and the catalogue as
/// LoadProject does; on any problem both are left as they were.
ProjectFileLoad LoadProjectFile(const std::string& path, TempField& workspace, MaterialCatalogue& catalogue);

/// Writes the section's file image (EncodeProject) to path with WriteFileReplacing. Returns
/// the reason on failure, naming the path, or an empty string; notice as WriteFileReplacing's.
std::string SaveProjectFile(const std::string& path, const TempField& workspace, const MaterialCatalogue& catalogue,
                            std::string* notice = nullptr);

}  // namespace korvi
