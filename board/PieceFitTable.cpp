#include "board/PieceFitTable.h"

#include <cstring>

int PieceFitTable::Landings::FirstFit(uint64_t blocked) const {
    uint64_t candidates = allowed;
    while (candidates) {
        int trial = __builtin_ctzll(candidates);
        if ((covered[trial] & blocked) == 0) return trial;
        candidates &= candidates - 1;
    }
    return -1;
}

uint64_t PieceFitTable::HashOf(const Key& key) {
    uint64_t hash = 1469598103934665603ull;   // FNV-1a over the floats' bits
    for (float v : key) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    }
    return hash;
}

const PieceFitTable::Landings* PieceFitTable::Find(const Key& key) const {
    uint64_t hash = HashOf(key);
    for (const Entry& e : entries)
        if (e.hash == hash && e.key.size() == key.size() &&
            std::memcmp(e.key.data(), key.data(), key.size() * sizeof(float)) == 0)
            return &e.landings;
    return nullptr;
}

PieceFitTable::Landings& PieceFitTable::Add(const Key& key) {
    if (entries.size() >= kMaxShapes) entries.clear();
    entries.push_back({HashOf(key), key, {}});
    return entries.back().landings;
}
