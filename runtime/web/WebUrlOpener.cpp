// Addresses in the browser open in a new tab, cut off from the game's page.
// The same addresses as on the desktop are allowed (UrlOpener::IsAllowed).
#include "runtime/web/WebUrlOpener.h"

#include <emscripten.h>

#include "runtime/core/Log.h"

namespace {
EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });
}  // namespace

void WebUrlOpener::DoOpen(const std::string& url) {
    if (!IsAllowed(url)) {
        Debug::LogError("UrlOpener: refused to open an address (only http, https and mailto)");
        return;
    }
    OpenInNewTab(url.c_str());
}
