// The desktop URL opener opens web and mail addresses only.
#include <gtest/gtest.h>

#include <string>

#include "runtime/backend/desktop/DesktopUrlOpener.h"
#include "runtime/core/Log.h"

// Runs a table of addresses through the static check UrlOpener::IsAllowed, then gives a refused
// address to DesktopUrlOpener::Open and looks for the two traces it leaves: the call in
// CallsAsJson and the line in the log.
TEST(DesktopUrlOpener, OnlyWebAndMailAddressesAreAllowed) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The near misses mark the edges of the rule: one slash short, a leading space or a newline
    // further on gets an address refused, while a scheme in capitals passes.
    const Case cases[] = {
        {"https://store.example/app?id=1", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:team@example.org", true},
        {"mailto:", true},   // an empty contact setting still opens the mail composer
        {"file:///etc/passwd", false},
        {"FILE:///home", false},
        {"javascript:alert(1)", false},
        {"market://details?id=1", false},
        {"ftp://example.org", false},
        {"/usr/bin/xterm", false},
        {"https:/example.org", false},
        {" https://example.org", false},
        {"https://example.org\n--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(DesktopUrlOpener, ARefusedAddressIsRecordedAndLoggedButNotOpened) {
    Debug::SetQuiet(true);
    Debug::ClearRecent();
    DesktopUrlOpener urls;
    urls.Open("file:///etc/passwd");
    EXPECT_EQ(urls.CallsAsJson(), nlohmann::json({"file:///etc/passwd"}));
    EXPECT_TRUE(Debug::HasLine("UrlOpener: refused to open \"file:///etc/passwd\" (only http, https and mailto)"));
}
