#pragma once
// PageSeed: a repeatable deal for the page, asked for in its address
// (index.html?seed=N), as the desktop program's --seed does.
//   PageSeed::Parse(text)     N when the text is a whole number from 0 to
//                             9223372036854775807 and nothing else, else none
//   PageSeed::FromAddress()   the page's "seed" parameter, parsed; none without
//                             one, and none (with a log line) when it is not a seed
#include <cstdint>
#include <optional>
#include <string_view>

class PageSeed {
public:
    static std::optional<uint64_t> Parse(std::string_view text);
    static std::optional<uint64_t> FromAddress();
};
