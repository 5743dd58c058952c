// Addresses in the browser open in a new tab, cut off from the game's page.
// The same addresses as on the desktop are allowed (DesktopUrlOpenerRules.cpp).
#include <emscripten.h>

#include "runtime/core/Log.h"
#include "runtime/backend/desktop/DesktopUrlOpener.h"

namespace {
EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });
}  // namespace

void DesktopUrlOpener::DoOpen(const std::string& url) {
    if (!IsAllowed(url)) {
        Debug::LogError("UrlOpener: refused to open an address (only http, https and mailto)");
        return;
    }
    OpenInNewTab(url.c_str());
}
