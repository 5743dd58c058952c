/*
 * Open records the address first, then leaves opening it to DoOpen.
 */
#include "runtime/platform/UrlOpener.h"

void UrlOpener::Open(const std::string& url) {
    record.Add(url);
    DoOpen(url);
}
