#include "runtime/backend/desktop/DesktopUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "runtime/core/Log.h"

namespace {
// The log keeps one line per message, so a refused address shows without its control characters.
std::string Printable(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }, '?');
    return text;
}
}  // namespace

void DesktopUrlOpener::DoOpen(const std::string& url) {
    if (!IsAllowed(url)) {
        Debug::LogError("UrlOpener: refused to open \"" + Printable(url) +
                        "\" (only http, https and mailto)");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        Debug::LogError("UrlOpener: could not open \"" + url + "\": " + SDL_GetError());
}
