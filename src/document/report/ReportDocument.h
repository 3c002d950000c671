#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Canvas.h"

namespace korvi {

// A calculation report as a description: what it says, in which order, without how it looks
// on paper. The core builds it; the Qt side turns it into a PDF or an HTML page; tests read it
// without rendering anything.

struct ReportParagraph {
    std::string Text;
};

/// A table of text cells; the first row of Rows follows the Header.
struct ReportTable {
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;
};

/// A picture drawn onto a canvas, set WidthMm wide on the page, with its caption below.
struct ReportPicture {
    std::shared_ptr<const Canvas> Image;
    float WidthMm = 0;
    std::string Caption;
};

using ReportBlock = std::variant<ReportParagraph, ReportTable, ReportPicture>;

/// A numbered section of the report; Id names it for links and for tests.
struct ReportSection {
    std::string Id;
    std::string Heading;
    std::vector<ReportBlock> Blocks;
    bool StartsPage = false;  // set on a new page, so that a large picture stands whole by its heading
};

/// The page every report is set on: A4 portrait, with its margins.
struct ReportPage {
    static constexpr float kWidthMm = 210.0f;
    static constexpr float kHeightMm = 297.0f;
    static constexpr float kMarginMm = 18.0f;
    static constexpr float kBodyWidthMm = kWidthMm - 2 * kMarginMm;
};

struct ReportDocument {
    std::string Title;
    std::string FileName;  // the project file the report is made from, as the user named it
    std::string Program;   // the program and its version
    std::string Date;      // the day the report is made, YYYY-MM-DD
    std::vector<ReportSection> Sections;

    /// The section with the given Id, or nothing.
    const ReportSection* Find(const std::string& id) const;
};

}  // namespace korvi
