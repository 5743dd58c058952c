#pragma once
// CallRecord: what the game asked of one platform facility, in order, for the
// state dump. Thread-safe, because the ads SDK's listeners make requests from
// the SDK's own thread. Only the last kWindow requests are kept: a long run
// (thousands of games, each asking for adverts) would otherwise grow it
// without end, and every dump copies it whole.
//
//   Add(entry) -> index        appends one request; indexes count every request ever made
//   Update(index, key, value)  adds a detail learnt later (a dialog's answer), while it is kept
//   AsJson()                   the kept requests as a JSON array, oldest first
//   Count()                    how many requests so far, kept or not
//   CountOf(request)           how many requests so far were the text `request`
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

class CallRecord {
public:
    static constexpr size_t kWindow = 1000;

    size_t Add(nlohmann::json entry);
    void Update(size_t index, const std::string& key, nlohmann::json value);
    nlohmann::json AsJson() const;
    size_t Count() const;
    size_t CountOf(const std::string& request) const;

private:
    mutable std::mutex mutex;
    std::deque<nlohmann::json> entries;
    size_t dropped = 0;                            // requests that fell out of the window
    std::map<std::string, size_t> textRequests;   // every text request ever made, by count
};
