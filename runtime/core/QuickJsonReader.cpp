#include "runtime/core/QuickJsonReader.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One pass over the text, building the value as it goes. Every method gives
// false at the first thing it is not sure of.
class Reader {
public:
    Reader(const char* begin, const char* end, int maxDepth) : at(begin), end(end), maxDepth(maxDepth) {}

    bool Document(Json& value) {
        if (at != end && static_cast<unsigned char>(*at) == 0xEF) return false;   // a byte order mark
        SkipSpace();
        if (!Value(value, 0)) return false;
        SkipSpace();
        return at == end;
    }

private:
    // Files are indented: runs of spaces are skipped eight at a time.
    void SkipSpace() {
        const char* p = at;
        while (true) {
            while (end - p >= 8) {
                std::uint64_t eight;
                std::memcpy(&eight, p, 8);
                if (eight != 0x2020202020202020ull) break;
                p += 8;
            }
            if (p == end || !(*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) break;
            ++p;
        }
        at = p;
    }

    bool Value(Json& value, int depth) {
        if (at == end) return false;
        switch (*at) {
        case '{': return Object(value, depth + 1);
        case '[': return Array(value, depth + 1);
        case '"': {
            std::string text;
            if (!String(text)) return false;
            value = std::move(text);
            return true;
        }
        case 't': return Literal("true", 4) && (value = true, true);
        case 'f': return Literal("false", 5) && (value = false, true);
        case 'n': return Literal("null", 4) && (value = nullptr, true);
        default: return Number(value);
        }
    }

    bool Object(Json& value, int depth) {
        if (depth > maxDepth) return false;
        ++at;
        value = Json::object();
        auto& members = value.get_ref<Json::object_t&>();
        SkipSpace();
        if (at != end && *at == '}') {
            ++at;
            return true;
        }
        while (true) {
            if (at == end || *at != '"') return false;
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (at == end || *at != ':') return false;
            ++at;
            SkipSpace();
            // A key given again keeps the last value, as nlohmann's parser does.
            if (!Value(members.try_emplace(std::move(key)).first->second, depth)) return false;
            SkipSpace();
            if (at == end) return false;
            if (*at == '}') {
                ++at;
                return true;
            }
            if (*at != ',') return false;
            ++at;
            SkipSpace();
        }
    }

    bool Array(Json& value, int depth) {
        if (depth > maxDepth) return false;
        ++at;
        value = Json::array();
        SkipSpace();
        if (at != end && *at == ']') {
            ++at;
            return true;
        }
        // The elements gather on a stack shared by every open list, and move
        // into the list at its end: one allocation of the right size. Each is
        // read into a local first, as the lists inside it grow the stack.
        const size_t first = elements.size();
        while (true) {
            Json element;
            if (!Value(element, depth)) return false;
            elements.push_back(std::move(element));
            SkipSpace();
            if (at == end) return false;
            if (*at == ']') {
                ++at;
                auto from = elements.begin() + std::ptrdiff_t(first);
                value.get_ref<Json::array_t&>().assign(std::make_move_iterator(from), std::make_move_iterator(elements.end()));
                elements.erase(from, elements.end());
                return true;
            }
            if (*at != ',') return false;
            ++at;
            SkipSpace();
        }
    }

    bool Literal(const char* word, size_t length) {
        if (size_t(end - at) < length || std::char_traits<char>::compare(at, word, length) != 0) return false;
        at += length;
        return true;
    }

    // -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?, as nlohmann reads it:
    // a whole number is unsigned without a sign and signed with one, and one
    // that does not fit 64 bits is left to nlohmann (it makes a double of it).
    bool Number(Json& value) {
        const char* start = at;
        const bool negative = *at == '-';
        if (negative) ++at;
        const char* digits = at;
        if (at == end) return false;
        if (*at == '0') {
            ++at;
        } else if (*at >= '1' && *at <= '9') {
            while (at != end && IsDigit(*at)) ++at;
        } else {
            return false;
        }
        bool whole = true;
        if (at != end && *at == '.') {
            whole = false;
            if (++at == end || !IsDigit(*at)) return false;
            while (at != end && IsDigit(*at)) ++at;
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            whole = false;
            ++at;
            if (at != end && (*at == '+' || *at == '-')) ++at;
            if (at == end || !IsDigit(*at)) return false;
            while (at != end && IsDigit(*at)) ++at;
        }
        if (whole) return WholeNumber(digits, at, negative, value);
        return Fraction(start, at, value);
    }

    // strtod, as nlohmann's parser uses, so the two round alike; a locale
    // whose decimal point is not '.' is left to nlohmann, which handles it.
    static bool Fraction(const char* start, const char* stop, Json& value) {
        char text[64];
        const size_t length = size_t(stop - start);
        if (length >= sizeof text || std::localeconv()->decimal_point[0] != '.') return false;
        std::memcpy(text, start, length);
        text[length] = '\0';
        char* parsed = nullptr;
        const double number = std::strtod(text, &parsed);
        if (parsed != text + length || !std::isfinite(number)) return false;
        value = number;
        return true;
    }

    static bool WholeNumber(const char* digits, const char* stop, bool negative, Json& value) {
        std::uint64_t magnitude = 0;
        for (const char* d = digits; d != stop; ++d) {
            const unsigned digit = unsigned(*d - '0');
            if (magnitude > (UINT64_MAX - digit) / 10) return false;
            magnitude = magnitude * 10 + digit;
        }
        if (!negative) {
            value = Json::number_unsigned_t(magnitude);
            return true;
        }
        constexpr std::uint64_t kMostNegative = std::uint64_t(1) << 63;
        if (magnitude > kMostNegative) return false;
        value = magnitude == kMostNegative ? INT64_MIN : -Json::number_integer_t(magnitude);
        return true;
    }

    // Plain characters are copied in runs; escapes and UTF-8 sequences are
    // checked one by one, to the same rules nlohmann's parser holds them to.
    bool String(std::string& text) {
        ++at;
        const char* run = at;
        while (true) {
            if (at == end) return false;
            const unsigned char c = static_cast<unsigned char>(*at);
            if (c == '"') {
                text.append(run, at);
                ++at;
                return true;
            }
            if (c == '\\') {
                text.append(run, at);
                if (!Escape(text)) return false;
                run = at;
            } else if (c < 0x20) {
                return false;   // control characters must be escaped
            } else if (c < 0x80) {
                ++at;
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
    }

    bool Escape(std::string& text) {
        if (++at == end) return false;
        const char c = *at++;
        switch (c) {
        case '"': text += '"'; return true;
        case '\\': text += '\\'; return true;
        case '/': text += '/'; return true;
        case 'b': text += '\b'; return true;
        case 'f': text += '\f'; return true;
        case 'n': text += '\n'; return true;
        case 'r': text += '\r'; return true;
        case 't': text += '\t'; return true;
        default: return false;   // \u among them: left to nlohmann
        }
    }

    // A well-formed sequence of two to four bytes (no overlong form, no
    // surrogate, nothing past U+10FFFF); `at` is on its first byte.
    bool Utf8Sequence() {
        const unsigned char lead = static_cast<unsigned char>(*at);
        unsigned char low = 0x80, high = 0xBF;
        int following = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - at <= following) return false;
        for (int i = 1; i <= following; ++i) {
            const unsigned char c = static_cast<unsigned char>(at[i]);
            if (c < low || c > high) return false;
            low = 0x80;
            high = 0xBF;
        }
        at += following + 1;
        return true;
    }

    const char* at;
    const char* const end;
    const int maxDepth;
    std::vector<Json> elements;
};
}  // namespace

bool QuickJsonReader::Read(const char* begin, const char* end, int maxDepth, nlohmann::json& value) {
    return Reader(begin, end, maxDepth).Document(value);
}
