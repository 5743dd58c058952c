#pragma once
// CallRecord: what the game asked of one platform facility, in order, for the
// state dump. Thread-safe, because the ads SDK's listeners make requests from
// the SDK's own thread.
//
//   Add(entry) -> index        appends one request
//   Update(index, key, value)  adds a detail learnt later (a dialog's answer)
//   AsJson()                   the requests as a JSON array
//   Count()                    how many requests so far
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class CallRecord {
public:
    size_t Add(nlohmann::json entry);
    void Update(size_t index, const std::string& key, nlohmann::json value);
    nlohmann::json AsJson() const;
    size_t Count() const;

private:
    mutable std::mutex mutex;
    std::vector<nlohmann::json> entries;
};
