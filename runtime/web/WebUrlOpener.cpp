// Addresses in the browser open in a new tab, cut off from the game's page.
// The same three schemes as the desktop are allowed, and nothing else.
#include <emscripten.h>

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "platform/DesktopUrlOpener.h"

namespace {
const char* const kAllowedPrefixes[] = {"http://", "https://", "mailto:"};

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool IsControl(char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }

EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });
}  // namespace

bool DesktopUrlOpener::IsAllowed(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), IsControl)) return false;
    return std::any_of(std::begin(kAllowedPrefixes), std::end(kAllowedPrefixes),
                       [&](const char* prefix) { return StartsWithNoCase(url, prefix); });
}

void DesktopUrlOpener::DoOpen(const std::string& url) {
    if (!IsAllowed(url)) {
        Debug::LogError("UrlOpener: refused to open an address (only http, https and mailto)");
        return;
    }
    OpenInNewTab(url.c_str());
}
