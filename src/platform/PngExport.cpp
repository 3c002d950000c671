#include "platform/PngExport.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "platform/Canvas.h"
#include "platform/LargePages.h"

namespace korvi {
namespace {

/// The encoder's choice for the pictures Korvi draws (large areas of one colour, smooth colour
/// scales, thin lines): every row filtered by the difference to the row above. The difference to
/// the left pixel is as fast but up to 1.4 times the size on sections of horizontal layers.
constexpr std::uint8_t kRowFilterUp = 2;

/// A picture of up to 2 × kLeastPieceBytes of scan lines is compressed as one stream by
/// libdeflate at level 6, faster and smaller than zlib on one stream. A larger one in up to
/// kMostPieces pieces at once, one thread each, each at least kLeastPieceBytes of scan lines and
/// primed with the 32 KB before it as one stream would see them: zlib's streams, unlike
/// libdeflate's, end in a sync flush that joins them. Most of a picture's scan lines are runs of
/// zeros (the same colour as the row above), which every level that looks for the longest match
/// indexes byte by byte, so one stream of a large picture takes long whatever the level; the
/// pieces use zlib's level 5, which at 3840 × 2160 is a third faster than its default level for
/// 9 % more bytes (6 % more than libdeflate's one stream).
constexpr int kOneStreamLevel = 6;
constexpr std::size_t kMostPieces = 8;
constexpr std::size_t kLeastPieceBytes = std::size_t{2} << 20;
constexpr int kPiecesLevel = 5;
constexpr std::size_t kWindow = 32768;
constexpr std::size_t kBatchBytes = 64 << 10;  // scan lines filtered at a time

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
    const auto crc = static_cast<std::uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(4 + size)));
    AppendBigEndian(out, crc);
}

/// Rows first .. end − 1 of the canvas as PNG scan lines, 3 bytes a pixel, each line led by its
/// filter byte, one after the other from out on.
void FilterRows(const Canvas& canvas, std::size_t first, std::size_t end, std::uint8_t* out) {
    const auto width = static_cast<std::size_t>(canvas.Width());
    const Colour* pixels = canvas.Pixels().data();
    for (std::size_t y = first; y < end; ++y) {
        *out++ = kRowFilterUp;
        const Colour* row = pixels + y * width;
        const Colour* above = y == 0 ? nullptr : row - width;
        for (std::size_t x = 0; x < width; ++x) {
            const Colour c = row[x];
            const Colour a = above == nullptr ? Colour{} : above[x];
            out[0] = static_cast<std::uint8_t>(RedOf(c) - RedOf(a));
            out[1] = static_cast<std::uint8_t>(GreenOf(c) - GreenOf(a));
            out[2] = static_cast<std::uint8_t>(BlueOf(c) - BlueOf(a));
            out += 3;
        }
    }
}

/// One piece of the compressed stream: raw deflate of the scan lines of rows First .. End − 1,
/// ended by a sync flush (or, for the last piece, the final block), and their Adler-32.
struct Piece {
    std::size_t First = 0, End = 0;
    std::size_t Bytes = 0;  // of its scan lines
    std::unique_ptr<std::uint8_t[]> Out;
    std::size_t Size = 0;
    uLong Adler = 0;
    bool Ok = false;
};

/// Filters and compresses one piece a few rows at a time, so that its scan lines pass through
/// a buffer that stays in the cache instead of a picture-sized block.
void Compress(const Canvas& canvas, bool last, Piece& piece) {
    const std::size_t line = 1 + 3 * static_cast<std::size_t>(canvas.Width());
    const std::size_t batch = std::max<std::size_t>(1, kBatchBytes / line);  // rows
    std::vector<std::uint8_t> lines(std::max(batch * line, kWindow + line));
    z_stream z{};
    if (deflateInit2(&z, kPiecesLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    // The window before the piece, as one stream would have seen it.
    if (piece.First > 0) {
        const std::size_t before = std::min(piece.First, (kWindow + line - 1) / line);
        FilterRows(canvas, piece.First - before, piece.First, lines.data());
        const std::size_t dictionary = std::min(before * line, kWindow);
        deflateSetDictionary(&z, lines.data() + before * line - dictionary, static_cast<uInt>(dictionary));
    }
    // Room for the worst case and the sync flush's empty block; only what is written is touched.
    const std::size_t room = deflateBound(&z, static_cast<uLong>(piece.Bytes)) + 16;
    piece.Out.reset(new (std::nothrow) std::uint8_t[room]);
    if (piece.Out) {
        z.next_out = piece.Out.get();
        z.avail_out = static_cast<uInt>(room);
        uLong adler = adler32(0, nullptr, 0);
        bool ok = true;
        for (std::size_t y = piece.First; y < piece.End && ok; y += batch) {
            const std::size_t rows = std::min(batch, piece.End - y);
            FilterRows(canvas, y, y + rows, lines.data());
            adler = adler32(adler, lines.data(), static_cast<uInt>(rows * line));
            z.next_in = lines.data();
            z.avail_in = static_cast<uInt>(rows * line);
            ok = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
        }
        const int flushed = ok ? deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH) : Z_STREAM_ERROR;
        piece.Ok = last ? flushed == Z_STREAM_END : flushed == Z_OK;
        piece.Size = room - z.avail_out;
        piece.Adler = adler;
    }
    deflateEnd(&z);
}

/// Runs work(k) for k = 0 .. count − 1 at once, the last on this thread (and any the system
/// gives no thread for).
template <typename Work>
void InParallel(std::size_t count, Work work) {
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k + 1 < count; ++k) {
        try {
            threads.emplace_back(work, k);
        } catch (const std::system_error&) {
            work(k);
        }
    }
    work(count - 1);
    for (std::thread& t : threads) t.join();
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

/// The zlib stream of a picture's scan lines in one piece, or nothing.
std::vector<std::uint8_t> OneStream(const Canvas& canvas, std::size_t bytes) {
    const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(libdeflate_alloc_compressor(kOneStreamLevel));
    if (!compressor) return {};
    // Written once, not zeroed first; only as much of the bound as the stream fills is touched.
    const LargeBlock lines(bytes);
    FilterRows(canvas, 0, static_cast<std::size_t>(canvas.Height()), lines.Data());
    const LargeBlock compressed(libdeflate_zlib_compress_bound(compressor.get(), bytes));
    const std::size_t size =
        libdeflate_zlib_compress(compressor.get(), lines.Data(), bytes, compressed.Data(), compressed.Size());
    return {compressed.Data(), compressed.Data() + size};
}

/// The zlib stream of a picture's scan lines compressed in count pieces at once, or nothing.
std::vector<std::uint8_t> InPieces(const Canvas& canvas, std::size_t count) {
    const auto height = static_cast<std::size_t>(canvas.Height());
    const std::size_t line = 1 + 3 * static_cast<std::size_t>(canvas.Width());
    std::vector<Piece> pieces(count);
    for (std::size_t k = 0; k < count; ++k) {
        pieces[k].First = height * k / count;
        pieces[k].End = height * (k + 1) / count;
        pieces[k].Bytes = (pieces[k].End - pieces[k].First) * line;
    }
    InParallel(count, [&](std::size_t k) { Compress(canvas, k + 1 == count, pieces[k]); });

    std::vector<std::uint8_t> stream{0x78, 0x9C};  // deflate with a 32 KB window, default level
    uLong adler = adler32(0, nullptr, 0);
    std::size_t size = stream.size() + 4;
    for (const Piece& piece : pieces) {
        if (!piece.Ok) return {};
        size += piece.Size;
    }
    stream.reserve(size);
    for (const Piece& piece : pieces) {
        stream.insert(stream.end(), piece.Out.get(), piece.Out.get() + piece.Size);
        adler = adler32_combine(adler, piece.Adler, static_cast<z_off_t>(piece.Bytes));
    }
    AppendBigEndian(stream, static_cast<std::uint32_t>(adler));
    return stream;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Canvas& canvas, std::string& problem) {
    problem = "不能把图片编码为 PNG";
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return {};
    try {
        const auto height = static_cast<std::size_t>(canvas.Height());
        const std::size_t bytes = (1 + 3 * static_cast<std::size_t>(canvas.Width())) * height;
        const std::size_t count = std::clamp<std::size_t>(bytes / kLeastPieceBytes, 1, std::min(kMostPieces, height));
        const std::vector<std::uint8_t> idat = count > 1 ? InPieces(canvas, count) : OneStream(canvas, bytes);
        if (idat.empty()) return {};

        std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
        png.reserve(idat.size() + 64);
        std::vector<std::uint8_t> header;
        AppendBigEndian(header, static_cast<std::uint32_t>(canvas.Width()));
        AppendBigEndian(header, static_cast<std::uint32_t>(canvas.Height()));
        header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
        AppendChunk(png, "IHDR", header.data(), header.size());
        AppendChunk(png, "IDAT", idat.data(), idat.size());
        AppendChunk(png, "IEND", nullptr, 0);
        problem.clear();
        return png;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace korvi
