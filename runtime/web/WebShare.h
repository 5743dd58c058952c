#pragma once
// WebShare: the browser's Share. The picture is offered as a download
// ("shared_screenshot.png"), the text goes to the clipboard where the
// browser allows it, and a short notice over the game says so.
#include <string>
#include <vector>

#include "runtime/platform/Share.h"

class WebShare : public Share {
protected:
    void DoShare(const std::string& text, const std::vector<uint8_t>& pngBytes,
                 const std::string& subject) override;
    void DoShareFile(const std::string& text, const std::string& imagePath,
                     const std::string& subject) override;
};
