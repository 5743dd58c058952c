// Which addresses the URL opener lets through, apart from how it opens them,
// so every backend's opener refuses the very same addresses.
#include <algorithm>
#include <cctype>

#include "runtime/platform/UrlOpener.h"

namespace {
const char* const kAllowedPrefixes[] = {"http://", "https://", "mailto:"};

// Schemes are case-insensitive ("HTTPS://" is the same address).
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool IsControl(char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }
}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), IsControl)) return false;
    return std::any_of(std::begin(kAllowedPrefixes), std::end(kAllowedPrefixes),
                       [&](const char* prefix) { return StartsWithNoCase(url, prefix); });
}
