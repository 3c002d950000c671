/*
 * Converts between GBK and UTF-8 one character at a time, so that a bad character costs only
 * itself and length limits fall between characters. The GBK functions step through their input
 * with GbkCharLength, and Utf8ToGbk uses Utf8SequenceLength. Each conversion goes through a
 * per-thread iconv descriptor. Fixed-width fields are read with FieldBytes and written with
 * StoreField.
 */
#include "model/GbkText.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace korvi {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// One iconv conversion descriptor, opened once per direction and thread.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        // iconv_open reports failure as (iconv_t)-1, not null. Throwing here also means the
        // destructor never passes that value to iconv_close.
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// Converts one whole character; returns false when iconv refuses it.
    bool ConvertOne(std::string_view in, std::string& out) {
        // Returns the descriptor to its initial state, so a character refused earlier cannot
        // affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        // Bytes left in src also count as refusal. Output is appended only after this test, so a
        // refused character leaves out unchanged.
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0) {
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        return true;
    }

private:
    iconv_t cd_;
};

Converter& GbkToUtf8Converter() {
    // An iconv descriptor carries conversion state and must not be used by two threads at once,
    // hence one per thread.
    thread_local Converter c("UTF-8", "GBK");
    return c;
}

Converter& Utf8ToGbkConverter() {
    thread_local Converter c("GBK", "UTF-8");
    return c;
}

bool IsGbkLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsGbkTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

/// Length in bytes of the GBK character starting at s[i]: 2 for a lead byte with a valid trail
/// byte after it, otherwise 1.
std::size_t GbkCharLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // A lead byte at the end of the text, or before an invalid trail, counts as one byte, so the
    // scan resumes at the very next byte.
    if (IsGbkLead(b) && i + 1 < s.size() && IsGbkTrail(static_cast<unsigned char>(s[i + 1]))) return 2;
    return 1;
}

/// Length of the UTF-8 sequence starting with b, or 0 for a byte that cannot start one.
std::size_t Utf8SequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+FFFD, for example, becomes EF BF BD.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t DecodeUtf8(std::string_view s) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (s.size() == 1) return b0;
    // Expects one whole, non-empty sequence. The shift masks off the length marker: for three
    // bytes 0x7F >> 3 leaves the low four bits, so E5 86 85 gives 5, then 0x146, then 0x5185.
    char32_t cp = b0 & (0x7F >> s.size());
    for (std::size_t k = 1; k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    return cp;
}

}  // namespace

std::string_view FieldBytes(const char* field, int width) {
    // The search is bounded by width because a full field may have no NUL. The returned view
    // points into the field and is valid only as long as it is.
    const void* nul = std::memchr(field, 0, static_cast<std::size_t>(width));
    const auto length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field)
                            : static_cast<std::size_t>(width);
    return {field, length};
}

std::string GbkToUtf8(std::string_view gbk) {
    std::string out;
    for (std::size_t i = 0; i < gbk.size();) {
        const std::size_t n = GbkCharLength(gbk, i);
        if (!GbkToUtf8Converter().ConvertOne(gbk.substr(i, n), out)) AppendUtf8(out, kReplacement);
        i += n;
    }
    return out;
}

std::string FieldToUtf8(const char* field, int width) { return GbkToUtf8(FieldBytes(field, width)); }

std::string Utf8ToGbk(std::string_view utf8, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = Utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
        if (n == 0 || i + n > utf8.size()) {  // a stray byte: drop it
            ++i;
            continue;
        }
        std::string one;
        // A refused character takes one byte of the limit, as '?'.
        if (!Utf8ToGbkConverter().ConvertOne(utf8.substr(i, n), one)) one.assign(1, '?');
        // Stops at the first character that does not fit instead of trying shorter ones after it,
        // so the result stands for an unbroken beginning of the text.
        if (out.size() + one.size() > maxBytes) break;
        out += one;
        i += n;
    }
    return out;
}

std::string_view CutGbk(std::string_view gbk, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < gbk.size()) {
        const std::size_t n = GbkCharLength(gbk, end);
        // With maxBytes = 3, two double-byte characters are cut to the first one, 2 bytes.
        if (end + n > maxBytes) break;
        end += n;
    }
    return gbk.substr(0, end);
}

void StoreField(char* field, int width, std::string_view gbk) {
    // One byte is kept back for the NUL, so width must be at least 1; a 41-byte field takes up to
    // 40 bytes. The view still refers to the caller's bytes, so gbk must not lie inside field,
    // which is cleared before the copy.
    const std::string_view kept = CutGbk(gbk, static_cast<std::size_t>(width - 1));
    std::memset(field, 0, static_cast<std::size_t>(width));
    std::memcpy(field, kept.data(), kept.size());
}

std::u32string GbkToCodePoints(std::string_view gbk) {
    std::u32string out;
    for (std::size_t i = 0; i < gbk.size();) {
        const std::size_t n = GbkCharLength(gbk, i);
        std::string utf8;
        if (GbkToUtf8Converter().ConvertOne(gbk.substr(i, n), utf8)) {
            out += DecodeUtf8(utf8);
        } else {
            // A refused character still yields one code point, so its neighbours are never joined.
            out += kReplacement;
        }
        i += n;
    }
    return out;
}

}  // namespace korvi
