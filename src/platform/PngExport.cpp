#include "platform/PngExport.h"

#include <png.h>

#include <csetjmp>
#include <new>

#include "platform/Canvas.h"

namespace korvi {
namespace {

/// The encoder's choice for the pictures Korvi draws (large areas of one colour, smooth colour
/// scales, thin lines): every row filtered by the difference to the row above, zlib at its
/// default level. Measured at 3840 × 2160 on colour maps of the shipped and benchmark
/// sections, this takes about half the time of trying every filter on every row (the
/// library's and Qt's default) for 0.98 to 1.2 times the size; the difference to the left
/// pixel is as fast but up to 1.4 times the size on sections of horizontal layers.
constexpr int kRowFilter = PNG_FILTER_UP;
constexpr int kCompressionLevel = 6;

/// Appends what the encoder writes to the byte vector it is given; a failed allocation is
/// reported to the encoder as its own error.
void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        bytes->insert(bytes->end(), data, data + size);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    if (!appended) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

/// Encodes the canvas row by row through row (3 bytes a pixel); false when the encoder failed.
/// Its errors return here by longjmp, so nothing in this frame may need destroying.
bool EncodeRows(png_structp png, png_infop info, const Canvas& canvas, std::uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    const int width = canvas.Width(), height = canvas.Height();
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilter);
    png_set_compression_level(png, kCompressionLevel);
    png_write_info(png, info);
    const Colour* pixel = canvas.Pixels().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            row[3 * x] = static_cast<std::uint8_t>(RedOf(*pixel));
            row[3 * x + 1] = static_cast<std::uint8_t>(GreenOf(*pixel));
            row[3 * x + 2] = static_cast<std::uint8_t>(BlueOf(*pixel));
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Canvas& canvas, std::string& problem) {
    problem = "不能把图片编码为 PNG";
    std::vector<std::uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    std::vector<std::uint8_t> row(3 * static_cast<std::size_t>(canvas.Width()));
    png_set_write_fn(png, &bytes, AppendBytes, FlushNothing);
    const bool encoded = EncodeRows(png, info, canvas, row.data());
    png_destroy_write_struct(&png, &info);
    if (!encoded) return {};
    problem.clear();
    return bytes;
}

}  // namespace korvi
