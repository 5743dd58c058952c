#include "CallRecord.h"

size_t CallRecord::Add(nlohmann::json entry) {
    std::lock_guard<std::mutex> lock(mutex);
    entries.push_back(std::move(entry));
    return entries.size() - 1;
}

void CallRecord::Update(size_t index, const std::string& key, nlohmann::json value) {
    std::lock_guard<std::mutex> lock(mutex);
    if (index < entries.size() && entries[index].is_object()) entries[index][key] = std::move(value);
}

nlohmann::json CallRecord::AsJson() const {
    std::lock_guard<std::mutex> lock(mutex);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : entries) list.push_back(entry);
    return list;
}

size_t CallRecord::Count() const {
    std::lock_guard<std::mutex> lock(mutex);
    return entries.size();
}
