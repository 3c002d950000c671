#include "platform/PngExport.h"

#include <libdeflate.h>

#include <array>
#include <memory>
#include <new>

#include "platform/Canvas.h"
#include "platform/LargePages.h"

namespace korvi {
namespace {

/// The encoder's choice for the pictures Korvi draws (large areas of one colour, smooth colour
/// scales, thin lines): every row filtered by the difference to the row above, compressed at
/// libdeflate's level 6. Measured at 3840 × 2160 on the colour map of the wall corner, this
/// takes half the time of zlib at its default level with the same filter, for a picture 3 %
/// larger; the difference to the left pixel is as fast but up to 1.4 times the size on sections
/// of horizontal layers.
constexpr std::uint8_t kRowFilterUp = 2;
constexpr int kCompressionLevel = 6;

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

/// Appends one chunk: its length, its type, its data and the CRC of type and data.
void AppendChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const std::uint32_t crc = libdeflate_crc32(0, out.data() + typeAt, 4 + size);
    AppendBigEndian(out, crc);
}

/// The canvas as PNG scan lines, 3 bytes a pixel, each line led by its filter byte, in a
/// block of their length (tens of megabytes for a large picture: on huge pages, and written
/// once, not zeroed first).
std::unique_ptr<LargeBlock> FilteredLines(const Canvas& canvas) {
    const auto width = static_cast<std::size_t>(canvas.Width());
    const auto height = static_cast<std::size_t>(canvas.Height());
    const std::size_t line = 1 + 3 * width;
    auto lines = std::make_unique<LargeBlock>(line * height);
    const Colour* pixels = canvas.Pixels().data();
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* out = lines->Data() + y * line;
        *out++ = kRowFilterUp;
        const Colour* row = pixels + y * width;
        const Colour* above = y == 0 ? nullptr : row - width;
        for (std::size_t x = 0; x < width; ++x) {
            const Colour c = row[x];
            const Colour a = above == nullptr ? Colour{} : above[x];
            out[3 * x] = static_cast<std::uint8_t>(RedOf(c) - RedOf(a));
            out[3 * x + 1] = static_cast<std::uint8_t>(GreenOf(c) - GreenOf(a));
            out[3 * x + 2] = static_cast<std::uint8_t>(BlueOf(c) - BlueOf(a));
        }
    }
    return lines;
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

std::vector<std::uint8_t> EncodePng(const Canvas& canvas, std::string& problem) {
    problem = "不能把图片编码为 PNG";
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return {};
    try {
        const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
            libdeflate_alloc_compressor(kCompressionLevel));
        if (!compressor) return {};
        const std::unique_ptr<LargeBlock> lines = FilteredLines(canvas);
        // Only as much of the bound as the compressed picture fills is ever touched.
        const LargeBlock compressed(libdeflate_zlib_compress_bound(compressor.get(), lines->Size()));
        const std::size_t size = libdeflate_zlib_compress(compressor.get(), lines->Data(), lines->Size(),
                                                          compressed.Data(), compressed.Size());
        if (size == 0) return {};

        std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
        png.reserve(size + 64);
        std::vector<std::uint8_t> header;
        AppendBigEndian(header, static_cast<std::uint32_t>(canvas.Width()));
        AppendBigEndian(header, static_cast<std::uint32_t>(canvas.Height()));
        header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
        AppendChunk(png, "IHDR", header.data(), header.size());
        AppendChunk(png, "IDAT", compressed.Data(), size);
        AppendChunk(png, "IEND", nullptr, 0);
        problem.clear();
        return png;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace korvi
