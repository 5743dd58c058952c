/*
 * Looks shapes up by exact key in a flat list, where the hash only spares full compares. Find
 * gives null for an unknown shape; Add appends an empty entry to fill, which FirstFit can then
 * scan.
 */
#include "board/PieceFitTable.h"

#include <cstring>

int PieceFitTable::Landings::FirstFit(uint64_t blocked) const {
    uint64_t candidates = allowed;
    while (candidates) {
        int trial = __builtin_ctzll(candidates);
        if ((covered[trial] & blocked) == 0) return trial;
        // Drops the lowest set bit, so trials go in rising cell order: 0b10100 tries cell 2, then
        // 4.
        candidates &= candidates - 1;
    }
    return -1;
}

uint64_t PieceFitTable::HashOf(Key key) {
    uint64_t hash = 1469598103934665603ull;   // FNV-1a over the floats' bits
    for (float v : key) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    }
    return hash;
}

bool PieceFitTable::SameKey(Key a, Key b) {
    // Compares bits, as HashOf does: 0.0 and -0.0 are different keys.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

const PieceFitTable::Landings* PieceFitTable::Find(Key key, std::size_t& hint) const {
    // A piece asks for the same shape test after test: its last entry first,
    // whole key compared, before hashing.
    if (hint < entries.size() && SameKey(entries[hint].key, key)) return &entries[hint].landings;
    uint64_t hash = HashOf(key);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].hash == hash && SameKey(entries[i].key, key)) {
            hint = i;
            return &entries[i].landings;
        }
    return nullptr;
}

PieceFitTable::Landings& PieceFitTable::Add(Key key, std::size_t& hint) {
    // A full table is emptied whole. This or the push_back below can invalidate Landings pointers
    // handed out earlier; stale hints are caught by Find's key compare.
    if (entries.size() >= kMaxShapes) entries.clear();
    entries.push_back({HashOf(key), {key.begin(), key.end()}, {}});
    hint = entries.size() - 1;
    return entries.back().landings;
}
