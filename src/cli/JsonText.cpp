#include "cli/JsonText.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "cli/PrintableText.h"
#include "platform/Format.h"

namespace korvi {
namespace {

/// Longest reason quoted in a message.
constexpr std::size_t kMaxReasonBytes = 200;

/// A byte iterator that records the furthest byte the parser has read, which is where the
/// parser stands when its callback or an error comes.
class CountingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}
    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        *furthest_ = std::max(*furthest_, ++at_);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** furthest_;
};

/// A refusal found while parsing, at the parser's place.
struct Refusal {
    std::string Reason;
};

/// The reason of a parser exception without its "[json.exception.…] " tag and the
/// "parse error at line …, column …: " place, which the message gives itself.
std::string ReasonOf(const std::string& what) {
    std::string reason = what;
    if (reason.rfind("[json.exception.", 0) == 0) {
        const std::size_t end = reason.find("] ");
        if (end != std::string::npos) reason.erase(0, end + 2);
    }
    if (reason.rfind("parse error", 0) == 0) {
        const std::size_t column = reason.find("column ");
        const std::size_t colon = reason.find(": ", column == std::string::npos ? 0 : column);
        if (colon != std::string::npos) reason.erase(0, colon + 2);
    }
    return reason;
}

std::string BadJson(const char* begin, const char* at, const std::string& reason) {
    const long line = 1 + std::count(begin, at, '\n');
    const char* lineStart = std::find(std::make_reverse_iterator(at), std::make_reverse_iterator(begin), '\n').base();
    const long column = static_cast<long>(at - lineStart) + (at == lineStart ? 1 : 0);
    return Format("bad JSON at line %ld, column %ld: %s", line, column, PrintableText(reason, kMaxReasonBytes).c_str());
}

}  // namespace

std::string ParseJsonText(std::span<const std::uint8_t> text, Json& value) {
    const char* begin = reinterpret_cast<const char*>(text.data());
    const char* furthest = begin;
    // The keys of every object being read, innermost last.
    std::vector<std::set<std::string>> keys;
    const Json::parser_callback_t check = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth >= kMaxJsonDepth) throw Refusal{Format("nested deeper than %d levels", kMaxJsonDepth)};
                if (event == Json::parse_event_t::object_start) keys.emplace_back();
                break;
            case Json::parse_event_t::object_end: keys.pop_back(); break;
            case Json::parse_event_t::key:
                if (!keys.back().insert(parsed.get<std::string>()).second) {
                    throw Refusal{"duplicate key \"" + PrintableText(parsed.get<std::string>(), kMaxQuotedKeyBytes) +
                                  "\""};
                }
                break;
            default: break;
        }
        return true;
    };
    try {
        value = Json::parse(CountingIterator(begin, &furthest), CountingIterator(begin + text.size(), &furthest), check);
    } catch (const Refusal& refusal) {
        return BadJson(begin, furthest, refusal.Reason);
    } catch (const Json::exception& e) {
        return BadJson(begin, furthest, ReasonOf(e.what()));
    }
    return {};
}

}  // namespace korvi
