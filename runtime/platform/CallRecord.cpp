/*
 * Keeps a sliding window of JSON entries under one mutex. An entry's index stays the same while
 * older ones leave the front, because dropped is the offset between that index and its place in
 * the deque.
 */
#include "runtime/platform/CallRecord.h"

size_t CallRecord::Add(nlohmann::json entry) {
    std::lock_guard<std::mutex> lock(mutex);
    if (entry.is_string()) ++textRequests[entry.get<std::string>()];
    entries.push_back(std::move(entry));
    if (entries.size() > kWindow) {
        entries.pop_front();
        ++dropped;
    }
    // After 1001 adds with a window of 1000, dropped is 1 and the size is 1000, so the newest
    // index is 1000.
    return dropped + entries.size() - 1;
}

void CallRecord::Update(size_t index, const std::string& key, nlohmann::json value) {
    std::lock_guard<std::mutex> lock(mutex);
    // The first test also keeps the unsigned subtraction from wrapping.
    if (index < dropped || index - dropped >= entries.size()) return;
    auto& entry = entries[index - dropped];
    if (entry.is_object()) entry[key] = std::move(value);
}

nlohmann::json CallRecord::AsJson() const {
    std::lock_guard<std::mutex> lock(mutex);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : entries) list.push_back(entry);
    return list;
}

size_t CallRecord::Count() const {
    std::lock_guard<std::mutex> lock(mutex);
    return dropped + entries.size();
}

size_t CallRecord::CountOf(const std::string& request) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = textRequests.find(request);
    return found == textRequests.end() ? 0 : found->second;
}
