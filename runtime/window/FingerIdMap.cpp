/*
 * Keeps one map entry per finger that is down: Acquire adds it, Find reads it and Release removes
 * it, which is what frees the id.
 */
#include "runtime/window/FingerIdMap.h"

#include <algorithm>
#include <set>

int FingerIdMap::Acquire(int64_t device, int64_t finger) {
    auto key = std::make_pair(device, finger);
    if (auto it = ids.find(key); it != ids.end()) return it->second;
    std::set<int> used;
    for (auto& [k, id] : ids) used.insert(id);
    // With 1 and 3 taken, the count stops at 2.
    int id = 1;
    while (used.count(id)) ++id;
    ids[key] = id;
    return id;
}

int FingerIdMap::Find(int64_t device, int64_t finger) const {
    auto it = ids.find({device, finger});
    return it == ids.end() ? -1 : it->second;
}

int FingerIdMap::Release(int64_t device, int64_t finger) {
    auto it = ids.find({device, finger});
    if (it == ids.end()) return -1;
    int id = it->second;
    ids.erase(it);
    return id;
}

std::vector<int> FingerIdMap::AllIds() const {
    std::vector<int> out;
    for (auto& [key, id] : ids) out.push_back(id);
    // The map is ordered by device and finger, so the ids need sorting.
    std::sort(out.begin(), out.end());
    return out;
}
