// Sharing in the browser: the picture is offered as a download
// ("shared_screenshot.png") and the text goes to the clipboard where the
// browser allows it; a short notice over the game says so.
#include "runtime/web/WebShare.h"

#include <emscripten.h>

#include "runtime/core/Log.h"
#include "runtime/platform/ShareNotice.h"

namespace {
EM_JS(void, OfferDownload, (const unsigned char* bytes, int size), {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: "image/png"});
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = "shared_screenshot.png";
    link.click();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
});

EM_JS(void, CopyText, (const char* text), {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(function () {});
});

std::string OfferPicture(const std::vector<uint8_t>& pngBytes) {
    if (pngBytes.empty()) return "";
    OfferDownload(pngBytes.data(), (int)pngBytes.size());
    return "shared_screenshot.png";
}

void OfferText(const std::string& text) { CopyText(text.c_str()); }
}  // namespace

void WebShare::DoShare(const std::string& text, const std::vector<uint8_t>& pngBytes, const std::string&) {
    std::string file = OfferPicture(pngBytes);
    OfferText(text);
    Debug::Log(file.empty() ? "Share: no picture to offer" : "Share: picture offered as a download");
    ShareNotice::Show(file.empty() ? "The picture could not be saved." : "Picture downloaded.\nThe text is on the clipboard.");
}

void WebShare::DoShareFile(const std::string& text, const std::string& imagePath, const std::string&) {
    Debug::Log("Share: picture at " + imagePath);
    OfferText(text);
    ShareNotice::Show("The text is on the clipboard.");
}
