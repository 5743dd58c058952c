/*
 * Checks an address against a short list of schemes before handing it to SDL, which asks the
 * system to open it. A refused address is logged and goes no further.
 */
#include "DesktopUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "core/Log.h"

namespace {
const char* const kAllowedPrefixes[] = {"http://", "https://", "mailto:"};

// Schemes are case-insensitive ("HTTPS://" is the same address).
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // std::equal gets no end for text here, so a text shorter than the prefix must be turned away
    // first.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // tolower takes only unsigned char values or EOF, so a negative char needs the cast.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool IsControl(char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }

// The log keeps one line per message, so a refused address shows without its control characters.
std::string Printable(std::string text) {
    std::replace_if(text.begin(), text.end(), IsControl, '?');
    return text;
}
}

bool DesktopUrlOpener::IsAllowed(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), IsControl)) return false;
    return std::any_of(std::begin(kAllowedPrefixes), std::end(kAllowedPrefixes),
                       [&](const char* prefix) { return StartsWithNoCase(url, prefix); });
}

void DesktopUrlOpener::DoOpen(const std::string& url) {
    if (!IsAllowed(url)) {
        Debug::LogError("UrlOpener: refused to open \"" + Printable(url) +
                        "\" (only http, https and mailto)");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        Debug::LogError("UrlOpener: could not open \"" + url + "\": " + SDL_GetError());
}
