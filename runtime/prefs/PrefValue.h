#pragma once
// PrefValue: one stored preference, an int, a float or a string.
//
//   PrefKind(value)             "int", "float" or "string", the name kept on disk
//   SamePrefValue(a, b)         same kind and same bits (so -0.0f differs from 0.0f)
#include <bit>
#include <cstdint>
#include <string>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;

inline const char* PrefKind(const PrefValue& value) {
    static constexpr const char* names[] = {"int", "float", "string"};
    return names[value.index()];
}

// Floats compare by bit pattern: a write of -0.0f over 0.0f must still reach
// the disk, or the value read back next session would not be the one written.
inline bool SamePrefValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}
