#pragma once
// UrlOpener: hands an address to the platform (browser, store, mail composer).
//
//   Open(url)       asks the platform to open it
//   CallsAsJson()   every address asked for, in order, as strings
//
// Addresses are game settings (store pages, the contact e-mail address) and
// are recorded as given, also when an implementation refuses to open them.
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/platform/CallRecord.h"

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    void Open(const std::string& url);
    nlohmann::json CallsAsJson() const { return record.AsJson(); }

protected:
    virtual void DoOpen(const std::string& url) = 0;

    CallRecord record;
};
