#pragma once
// ScriptedUrlOpener: the URL opener of headless runs and tests. Opens
// nothing; the record of the addresses is all there is.
#include "runtime/platform/UrlOpener.h"

class ScriptedUrlOpener : public UrlOpener {
protected:
    void DoOpen(const std::string&) override {}
};
