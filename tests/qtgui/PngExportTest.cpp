#include "platform/PngExport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <random>

#include "platform/Canvas.h"

namespace korvi {
namespace {

/// Encodes the canvas, decodes the PNG with Qt's reader and compares every pixel.
void ExpectDecodesToEveryPixel(const Canvas& canvas) {
    std::string problem;
    const std::vector<std::uint8_t> png = EncodePng(canvas, problem);
    ASSERT_EQ(problem, "");
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    const int width = canvas.Width(), height = canvas.Height();
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    EXPECT_FALSE(image.hasAlphaChannel());
    image = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const Colour c = canvas.Pixels()[static_cast<std::size_t>(y * width + x)];
            ASSERT_EQ(line[3 * x], RedOf(c)) << width << "x" << height << " at " << x << "," << y;
            ASSERT_EQ(line[3 * x + 1], GreenOf(c)) << width << "x" << height << " at " << x << "," << y;
            ASSERT_EQ(line[3 * x + 2], BlueOf(c)) << width << "x" << height << " at " << x << "," << y;
        }
    }
}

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

TEST(PngExport, DecodesToEveryPixelOfSeededCanvasesOfOddSizes) {
    std::mt19937 random(16);
    const std::pair<int, int> sizes[] = {{1, 1}, {37, 23}, {256, 3}, {3, 200}};
    for (const auto& [width, height] : sizes) {
        Canvas canvas(width, height);
        // Runs of one colour between random ones, as the colour maps have them.
        std::uniform_int_distribution<int> byte(0, 255), run(1, 9);
        Colour colour = kWhite;
        int left = 0;
        for (Colour& pixel : canvas.Pixels()) {
            if (left-- == 0) {
                colour = Rgb(byte(random), byte(random), byte(random));
                left = run(random);
            }
            pixel = colour;
        }
        ExpectDecodesToEveryPixel(canvas);
    }
}

TEST(PngExport, DecodesToEveryPixelOfAPictureLargeEnoughToBeCompressedInPieces) {
    // 2000 × 1500 is some 9 MB of scan lines: compressed in pieces that join into one stream.
    // Colour bands that change down the rows and across them, as a colour map's do, with a
    // few random pixels so that matches reach back across the pieces' seams.
    const int width = 2000, height = 1500;
    Canvas canvas(width, height);
    std::mt19937 random(23);
    std::uniform_int_distribution<int> byte(0, 255), spot(0, 499);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour& pixel = canvas.Pixels()[static_cast<std::size_t>(y * width + x)];
            pixel = spot(random) == 0 ? Rgb(byte(random), byte(random), byte(random))
                                      : Rgb(y / 7 % 256, (x + y) / 11 % 256, x / 13 % 256);
        }
    }
    ExpectDecodesToEveryPixel(canvas);
}

}  // namespace
}  // namespace korvi
