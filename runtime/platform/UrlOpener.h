#pragma once
// UrlOpener: hands an address to the platform (browser, store, mail composer).
//
//   Open(url)       asks the platform to open it
//   CallsAsJson()   every address asked for, in order, as strings
//   IsAllowed(url)  true for "http://", "https://" and "mailto:" addresses only: what a
//                   backend's opener may hand to the system (UrlOpenerRules.cpp)
//
// A safety choice: the system opener would also run "file:" paths, custom
// app schemes and the like, and an address in the game's data must never be
// able to start a local program or open a local file. Refused addresses are
// logged and not opened. Addresses with control characters are refused too.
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
    static bool IsAllowed(const std::string& url);
    nlohmann::json CallsAsJson() const { return record.AsJson(); }

protected:
    virtual void DoOpen(const std::string& url) = 0;

    CallRecord record;
};
