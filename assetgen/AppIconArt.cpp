/*
 * Draws the program's icon at a list of sizes and writes them as PNG files. AppIcon derives its
 * measures from the side length: first the tile and its border, then a 3 x 3 board on it, with
 * CellColour deciding between a block and an empty slot.
 */
#include "AppIconArt.h"

#include <algorithm>
#include <cstdio>

#include "BlockArt.h"
#include "Painter.h"
#include "Palette.h"

namespace {
constexpr int kCells = 3;

// Which colour fills each cell of the 3 x 3 corner, row by row; empty: a slot.
const Color* CellColour(int row, int col) {
    static const Color* const cells[kCells][kCells] = {
        {&Palette::cyan, &Palette::cyan, &Palette::cyan},
        {&Palette::gold, nullptr, &Palette::purple},
        {&Palette::gold, &Palette::gold, &Palette::purple},
    };
    return cells[row][col];
}
}  // namespace

const std::vector<int>& AppIconSizes() {
    static const std::vector<int> sizes = {32, 48, 64, 128, 256, 512};
    return sizes;
}

Image AppIcon(int size) {
    Image image(size, size);
    Painter painter(image);
    float s = (float)size;
    Rect tile = Rect{0, 0, s, s}.Inset(s * 0.03f);
    Shape body = Sdf::RoundBox(tile, s * 0.2f);
    painter.Fill(body, Paints::Vertical(tile.Top(), tile.Bottom(), Palette::skyTop, Palette::skyBottom));
    // The border never gets thinner than a pixel: at size 32 its share would be 0.58, so 1 is
    // used, while 128 gives 2.3.
    painter.Stroke(Sdf::Grow(body, -s * 0.012f), std::max(1.0f, s * 0.018f), WithAlpha(Palette::panelBorder, 0.7f));

    // At size 512 the tile is about 481 pixels wide, the board 328 and a cell 109; the inset in
    // the loop leaves 4% of a cell free on each side.
    Rect board = tile.Inset(s * 0.15f);
    float cell = board.w / kCells;
    for (int row = 0; row < kCells; ++row)
        for (int col = 0; col < kCells; ++col) {
            Rect r{board.x + col * cell, board.y + row * cell, cell, cell};
            r = r.Inset(cell * 0.04f);
            if (const Color* c = CellColour(row, col)) {
                DrawBlock(painter, r, *c);
            } else {
                painter.Fill(Sdf::RoundBox(r, cell * 0.13f), Palette::cellFace);
            }
        }
    return image;
}

int WriteAppIcons(const std::string& folder) {
    int failures = 0;
    for (int size : AppIconSizes()) {
        std::string path = folder + "/blockpuzzle-" + std::to_string(size) + ".png";
        if (AppIcon(size).WritePng(path)) {
            std::printf("wrote    icons/blockpuzzle-%d.png %dx%d\n", size, size, size);
        } else {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            // A failed size is counted and the rest are still tried, so 0 means that every icon
            // was written.
            ++failures;
        }
    }
    return failures;
}
