#pragma once
// DesktopUrlOpener: opens addresses with SDL_OpenURL (the system browser or
// mail program).
//
//   IsAllowed(url)   true for "http://", "https://" and "mailto:" addresses only
//
// A safety choice: the system opener would also run "file:" paths, custom
// app schemes and the like, and an address in the game's data must never be
// able to start a local program or open a local file. Refused addresses are
// logged and not opened. Addresses with control characters are refused too.
#include <string>

#include "runtime/platform/UrlOpener.h"

class DesktopUrlOpener : public UrlOpener {
public:
    static bool IsAllowed(const std::string& url);

protected:
    void DoOpen(const std::string& url) override;
};
