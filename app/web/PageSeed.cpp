/*
 * Turns the page address's seed parameter into a number: script code copies the text into the
 * program's memory, FromAddress takes that copy over, and Parse accepts or refuses it.
 */
#include "app/web/PageSeed.h"

#include <emscripten.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/core/Log.h"

namespace {
// The page address's "seed" parameter, or null when it has none.
EM_JS(char*, SeedParameter, (), {
    var text = new URLSearchParams(window.location.search).get("seed");
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1, out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return !text.empty();
}
}  // namespace

std::optional<uint64_t> PageSeed::Parse(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;   // no sign, no spaces, no hex
    uint64_t seed = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars alone would accept up to 18446744073709551615, so 9223372036854775808 is turned
    // down by the last test and a still larger overflow by the error code.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || seed > (uint64_t)LLONG_MAX) return std::nullopt;
    return seed;
}

std::optional<uint64_t> PageSeed::FromAddress() {
    // The text was allocated with _malloc, so it has to be released with free. A bare "?seed=" is
    // not null and goes on to Parse, which refuses it.
    std::unique_ptr<char, decltype(&std::free)> text(SeedParameter(), &std::free);
    if (!text) return std::nullopt;
    std::optional<uint64_t> seed = Parse(text.get());
    if (!seed) Debug::LogError("blockpuzzle: the page's seed is not a whole number from 0 to 9223372036854775807; dealing from the clock");
    return seed;
}
