#pragma once
// Screen: the size of what the game draws to, in pixels.
//   Screen::width() / height()   the logical screen: 720 x 1280 unless the app sets another
//                                size; a window of any size shows it scaled to fit
//   Screen::SetSize(w, h)        the app, before the first frame
//   Screen::TakeScreenshot(file) PNG of the screen, saved once the next frame is drawn
#include <string>

class Screen {
public:
    static int width() { return w; }
    static int height() { return h; }
    static void SetSize(int width, int height) { w = width; h = height; }
    static void TakeScreenshot(const std::string& file);

private:
    static inline int w = 720, h = 1280;
};
