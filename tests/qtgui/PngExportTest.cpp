#include "qtgui/PngExport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "platform/Canvas.h"

namespace korvi {
namespace {

TEST(PngExport, WritesTheCanvasColoursUnchanged) {
    Canvas canvas(4, 3);
    canvas.SetPixel(1, 2, Rgb(10, 20, 30));
    const std::string path = (std::filesystem::temp_directory_path() / "korvi-png-export-test.png").string();
    ASSERT_EQ(WritePng(canvas, path), "");
    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.width(), 4);
    EXPECT_EQ(image.pixelColor(1, 2), QColor(10, 20, 30));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 255));
    std::filesystem::remove(path);
}

TEST(PngExport, ReportsAnUnwritablePath) {
    EXPECT_NE(WritePng(Canvas(2, 2), "/nonexistent-folder/x.png"), "");
}

}  // namespace
}  // namespace korvi
