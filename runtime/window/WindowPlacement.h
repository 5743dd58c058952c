#pragma once
// WindowPlacement: where the window was and how big, kept between runs in a
// small JSON file of its own beside the preferences (not in them: the
// preferences are the game's state, and a replay must not depend on where a
// window stood).
//   Load(file)          the placement stored there; none when the file is missing or unreadable
//   Save(file)          writes it; false when the file cannot be written
//   FitToDisplays(displays)   the placement made to fit the displays of this run: a window
//                       that would stand off every display (one unplugged since) is centred
//                       on the first, and none is larger than its display
#include <optional>
#include <string>
#include <vector>

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct WindowPlacement {
    WindowRect rect;          // the windowed place and size, also while full screen
    bool fullScreen = false;

    static std::optional<WindowPlacement> Load(const std::string& file);
    bool Save(const std::string& file) const;
    WindowPlacement FitToDisplays(const std::vector<WindowRect>& displays) const;
};
