#pragma once
// PieceFitTable: where each block of a piece lands when the fit test puts
// the piece's reference block on each board cell, worked out once per piece
// shape and kept. Which cell a block lands on depends only on the positions
// (the piece's shape and scale, the board's cells), never on which cells are
// filled, so the test for moves left becomes one mask test per cell.
//
//   Key                       the exact floats the landing depends on (compared bit for bit)
//   Find(key) / Add(key)      the kept landings of a shape / a new empty entry for it
//   Clear()                   forget every shape (the board's cells moved)
//   Landings::FirstFit(b)     first trial cell whose blocks all land on free cells, or -1
//
// Boards of up to 64 cells: a cell is a bit of a 64-bit mask.
#include <cstddef>
#include <cstdint>
#include <vector>

class PieceFitTable {
public:
    using Key = std::vector<float>;

    struct Landings {
        int blockCount = 0;
        uint64_t allowed = 0;              // bit k: at trial cell k every block is in the release area, on its own cell
        std::vector<uint64_t> covered;     // per trial cell: the cells the blocks land on
        std::vector<uint8_t> blockCells;   // per trial cell, per block: the cell the block lands on

        int FirstFit(uint64_t blocked) const;
        int BlockCell(int trial, int block) const { return blockCells[(std::size_t)trial * blockCount + block]; }
    };

    static constexpr int kMaxCells = 64;

    const Landings* Find(const Key& key) const;
    Landings& Add(const Key& key);
    void Clear() { entries.clear(); }

private:
    struct Entry {
        uint64_t hash;
        Key key;
        Landings landings;
    };
    static constexpr std::size_t kMaxShapes = 256;   // many more than the templates at both scales
    static uint64_t HashOf(const Key& key);

    std::vector<Entry> entries;
};
