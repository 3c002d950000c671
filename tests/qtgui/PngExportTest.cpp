#include "qtgui/PngExport.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/Canvas.h"

namespace korvi {
namespace {

TEST(PngExport, EncodesTheCanvasColoursUnchanged) {
    Canvas canvas(4, 3);
    canvas.SetPixel(1, 2, Rgb(10, 20, 30));
    std::string problem = "not yet";
    const std::vector<std::uint8_t> png = EncodePng(canvas, problem);
    ASSERT_EQ(problem, "");
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    ASSERT_EQ(image.width(), 4);
    ASSERT_EQ(image.height(), 3);
    EXPECT_EQ(image.pixelColor(1, 2), QColor(10, 20, 30));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 255));
}

}  // namespace
}  // namespace korvi
