#pragma once
// ShortestNumber(value): a number written in its shortest form, as the score
// labels show it: 42.0 gives "42", 2.5 gives "2.5", 1e7 gives "10000000".
#include <charconv>
#include <cmath>
#include <string>

inline std::string ShortestNumber(float value) {
    // Whole numbers of any size are written out in full, without exponent.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.2e18f)
        return std::to_string((long long)value);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
