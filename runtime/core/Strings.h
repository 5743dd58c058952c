#pragma once
// Small text helpers.
//   SplitAt(text, separator)   every part, empty ones kept: "a,,b," gives "a", "", "b", ""
#include <string>
#include <vector>

inline std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == separator) parts.emplace_back();
        else parts.back() += ch;
    }
    return parts;
}
