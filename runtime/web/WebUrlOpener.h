#pragma once
// WebUrlOpener: the browser's UrlOpener. An address opens in a new tab, cut
// off from the game's page; only what UrlOpener::IsAllowed lets through.
#include <string>

#include "runtime/platform/UrlOpener.h"

class WebUrlOpener : public UrlOpener {
protected:
    void DoOpen(const std::string& url) override;
};
