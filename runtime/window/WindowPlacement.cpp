/*
 * Stores the window's rectangle and full-screen flag as JSON and adapts a stored rectangle to the
 * displays now present. Load accepts a file only when all four numbers are whole and in range, so
 * a damaged file yields no placement instead of a partial one.
 */
#include "runtime/window/WindowPlacement.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {
constexpr int kSmallest = 90;   // the window's minimum width; the height follows the portrait shape
constexpr int kLargest = 16384;

bool Overlaps(const WindowRect& a, const WindowRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // With exceptions off, bad JSON comes back as a discarded value, which the object test below
    // rejects.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto whole = [&](const char* key, int& out, int lo, int hi) {
        if (!j.contains(key) || !j[key].is_number_integer()) return false;
        // Read wide and range-checked before narrowing, so a large number is refused rather than
        // wrapped into an int.
        long long v = j[key].get<long long>();
        if (v < lo || v > hi) return false;
        out = (int)v;
        return true;
    };
    WindowPlacement p;
    if (!whole("x", p.rect.x, -kLargest, kLargest) || !whole("y", p.rect.y, -kLargest, kLargest) ||
        !whole("width", p.rect.w, kSmallest, kLargest) || !whole("height", p.rect.h, kSmallest, kLargest))
        return std::nullopt;
    // The flag is optional: missing or not a boolean means windowed, and the type test comes first
    // because get would throw on another type.
    p.fullScreen = j.contains("fullScreen") && j["fullScreen"].is_boolean() && j["fullScreen"].get<bool>();
    return p;
}

bool WindowPlacement::Save(const std::string& file) const {
    nlohmann::json j = {{"x", rect.x}, {"y", rect.y}, {"width", rect.w}, {"height", rect.h}, {"fullScreen", fullScreen}};
    std::string part = file + ".part";
    {
        // The inner block closes the stream, so the text is flushed before the rename puts it in
        // place.
        std::ofstream out(part, std::ios::trunc);
        if (!(out << j.dump(2) << "\n")) return false;
    }
    return std::rename(part.c_str(), file.c_str()) == 0;
}

WindowPlacement WindowPlacement::FitToDisplays(const std::vector<WindowRect>& displays) const {
    WindowPlacement p = *this;
    if (displays.empty()) return p;
    const WindowRect* home = nullptr;
    // The first display in list order that the window overlaps wins, even by a sliver; merely
    // touching edges does not count.
    for (const auto& d : displays)
        if (Overlaps(p.rect, d)) { home = &d; break; }
    const WindowRect& d = home ? *home : displays.front();
    p.rect.w = std::min(p.rect.w, d.w);
    p.rect.h = std::min(p.rect.h, d.h);
    if (!home) {
        // Centred with the already reduced size: 450 x 800 on a 1920 x 1080 display at the origin
        // lands at 735, 140.
        p.rect.x = d.x + (d.w - p.rect.w) / 2;
        p.rect.y = d.y + (d.h - p.rect.h) / 2;
    }
    return p;
}
