#pragma once
// DesktopUrlOpener: opens addresses with SDL_OpenURL (the system browser or
// mail program).
// Only the addresses UrlOpener::IsAllowed lets through are opened.
#include <string>

#include "runtime/platform/UrlOpener.h"

class DesktopUrlOpener : public UrlOpener {
protected:
    void DoOpen(const std::string& url) override;
};
