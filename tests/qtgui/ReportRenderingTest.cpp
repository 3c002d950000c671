// The report's description set as HTML and as PDF.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "qtgui/ReportHtml.h"
#include "qtgui/ReportPdf.h"

namespace korvi {
namespace {

ReportDocument SmallReport() {
    ReportDocument report{"报告", "a&b.kvd", "Korvi test", "2026-01-02", {}};
    // Noise, which JPEG would store smaller than Flate: a lossy writer would take it.
    auto picture = std::make_shared<Canvas>(40, 20, kRed);
    // The fixed start and the unsigned wrap-around give the same noise on each run. The shift
    // binds before the mask, so a colour is the upper 24 bits of the state.
    unsigned state = 1;
    for (Colour& c : picture->Pixels()) c = (state = state * 1103515245u + 12345u) >> 8 & 0xFFFFFFu;
    report.Sections.push_back({"one", "第一节", {ReportParagraph{"x < y & z"}, ReportTable{{"项目", "数值"}, {{"ψ", "0.125"}}}}});
    // The trailing true asks for a page break before this section; the first section leaves it
    // out.
    report.Sections.push_back({"two", "第二节", {ReportPicture{picture, 80.0f, "图题"}}, true});
    return report;
}

TEST(ReportHtml, EscapesTheTextsNumbersTheSectionsAndEmbedsThePictures) {
    std::string problem;
    const std::string html = SelfContainedReportHtml(SmallReport(), problem);
    EXPECT_EQ(problem, "");
    EXPECT_NE(html.find("<p>x &lt; y &amp; z</p>"), std::string::npos) << html;
    EXPECT_NE(html.find("a&amp;b.kvd"), std::string::npos);
    EXPECT_NE(html.find(">1  第一节</h2>"), std::string::npos);
    EXPECT_NE(html.find("page-break-before: always\">2  第二节</h2>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"n\" align=\"right\">0.125</td>"), std::string::npos);
    EXPECT_NE(html.find("<img src=\"data:image/png;base64,iVBORw0KGgo"), std::string::npos);
    // The height follows from the picture's 40 × 20 pixels: half of 80 mm is 40 mm, or 151 pixels.
    EXPECT_NE(html.find("width=\"302\" height=\"151\""), std::string::npos);  // 80 mm at 96 per inch
    EXPECT_NE(html.find("图 1  图题"), std::string::npos);
    EXPECT_NE(html.find("@page { size: A4 portrait"), std::string::npos);
}

TEST(ReportPdf, SetsTheSectionsOnA4PagesWithAPageBreakWhereAsked) {
    const ReportPdfFile pdf = ReportPdf(SmallReport());
    EXPECT_EQ(pdf.Problem, "");
    // The first section is short enough for one page, so the second page comes from the break
    // asked for.
    EXPECT_EQ(pdf.Pages, 2);
    // Stops the test here on a shorter file, as the next check reads five bytes.
    ASSERT_GT(pdf.Bytes.size(), 4u);
    EXPECT_EQ(std::string(pdf.Bytes.begin(), pdf.Bytes.begin() + 5), "%PDF-");
    const std::string bytes(pdf.Bytes.begin(), pdf.Bytes.end());
    // A4 is 210 mm wide, some 595.28 points; the text searched for ends before any decimals, so
    // their number does not matter.
    EXPECT_NE(bytes.find("/MediaBox [0 0 595"), std::string::npos);
    // Pictures go in losslessly (Flate), never as JPEG.
    EXPECT_EQ(bytes.find("/DCTDecode"), std::string::npos);
}

}  // namespace
}  // namespace korvi
