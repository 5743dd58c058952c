#pragma once
// PieceFitTable: where each block of a piece lands when the fit test puts
// the piece's reference block on each board cell, worked out once per piece
// shape and kept. Which cell a block lands on depends only on the positions
// (the piece's shape and scale, the board's cells), never on which cells are
// filled, so the test for moves left becomes one mask test per cell.
//
//   Key                       the exact floats the landing depends on (compared bit for bit)
//   KeyBuilder                a key (or the cells' layout) written float by float into room
//                             it keeps between tests
//   Find(key, hint)           the kept landings of a shape, trying entry `hint` first (a piece
//                             keeps the index its shape was found at), which it updates
//   Add(key, hint)            a new empty entry for a shape, its index in `hint`
//   Clear()                   forget every shape (the board's cells moved)
//   Landings::FirstFit(b)     first trial cell whose blocks all land on free cells, or -1
//
// Boards of up to 64 cells: a cell is a bit of a 64-bit mask.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/Transform.h"

class PieceFitTable {
public:
    using Key = std::span<const float>;

    // Written before every test of every piece, so it never gives its room
    // back and never clears it.
    class KeyBuilder {
    public:
        void Clear() { used = 0; }
        void Add(float v) { *Room(1) = v; }
        void AddPosition(Vector3 p) {
            float* at = Room(3);
            at[0] = p.x, at[1] = p.y, at[2] = p.z;
        }
        void AddLocal(const Transform& t) {
            float* at = Room(7);
            at[0] = t.localPosition.x, at[1] = t.localPosition.y, at[2] = t.localPosition.z;
            at[3] = t.localScale.x, at[4] = t.localScale.y, at[5] = t.localScale.z, at[6] = t.localRotation;
        }
        float& operator[](std::size_t i) { return room[i]; }
        std::size_t size() const { return used; }
        Key Floats() const { return {room.data(), used}; }

    private:
        // The next n floats, written through a pointer (one count update per transform).
        float* Room(std::size_t n) {
            if (used + n > room.size()) room.resize(2 * (used + n));
            float* at = room.data() + used;
            used += n;
            return at;
        }
        std::vector<float> room;
        std::size_t used = 0;
    };

    struct Landings {
        int blockCount = 0;
        uint64_t allowed = 0;              // bit k: at trial cell k every block is in the release area, on its own cell
        std::vector<uint64_t> covered;     // per trial cell: the cells the blocks land on
        std::vector<uint8_t> blockCells;   // per trial cell, per block: the cell the block lands on

        int FirstFit(uint64_t blocked) const;
        int BlockCell(int trial, int block) const { return blockCells[(std::size_t)trial * blockCount + block]; }
    };

    static constexpr int kMaxCells = 64;

    const Landings* Find(Key key, std::size_t& hint) const;
    Landings& Add(Key key, std::size_t& hint);
    void Clear() { entries.clear(); }

private:
    struct Entry {
        uint64_t hash;
        std::vector<float> key;
        Landings landings;
    };
    static constexpr std::size_t kMaxShapes = 256;   // many more than the templates at both scales
    static uint64_t HashOf(Key key);
    static bool SameKey(Key a, Key b);

    std::vector<Entry> entries;
};
