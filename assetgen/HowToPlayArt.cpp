/*
 * Paints three square help pictures: dragging a piece, clearing a row and running out of room.
 * Each starts from a small board written as text, drawn by a shared routine, and then adds its own
 * piece, arrow, glow or cross on top. Those additions are placed by hand in pixels or cell
 * numbers, so a change to a board text or to the grid constants means checking them as well.
 */
#include "HowToPlayArt.h"

#include <string>
#include <vector>

#include "BlockArt.h"
#include "Painter.h"
#include "Palette.h"

namespace {

constexpr int size = 260;
constexpr int cells = 5;
constexpr float pitch = 30.0f;
constexpr float cellSize = 26.0f;
// A board is 4 * 30 + 26 = 146 pixels wide, so 57 on the left leaves 57 on the right of the
// 260-pixel picture.
constexpr Vec2 boardOrigin{57, 16};   // top-left corner of the top-left cell

// A board text: '#' a gold block, 'o' a block of the row that clears, '.' a free cell.
using BoardText = std::vector<std::string>;

Rect CellRect(int row, int col) {
    return {boardOrigin.x + col * pitch, boardOrigin.y + row * pitch, cellSize, cellSize};
}

void DrawTray(Painter& painter) {
    // The pitch includes a 4-pixel gap after the last cell, so adding 12 instead of 16 still
    // leaves an even 8-pixel border all round.
    Rect tray{boardOrigin.x - 8, boardOrigin.y - 8, cells * pitch + 12, cells * pitch + 12};
    painter.Fill(Sdf::RoundBox(tray, 14), WithAlpha(Palette::boardPanel, 0.95f));
    painter.Stroke(Sdf::Grow(Sdf::RoundBox(tray, 14), -1.5f), 2.0f, WithAlpha(Palette::cellRim, 0.6f));
}

void DrawBoard(Painter& painter, const BoardText& board) {
    DrawTray(painter);
    for (int r = 0; r < cells; ++r)
        for (int c = 0; c < cells; ++c) {
            Rect cell = CellRect(r, c);
            // The text must have five rows of five characters, since nothing checks its size. Any
            // character other than '#' and 'o' is drawn as a free cell.
            char k = board[r][c];
            if (k == '#') DrawBlock(painter, cell, Palette::gold);
            else if (k == 'o') DrawBlock(painter, cell, Lighten(Palette::gold, 0.55f));
            else painter.Fill(Sdf::RoundBox(cell, 5), Palette::cellFace);
        }
}

// A small piece below the board, its blocks `block` pixels wide, top-left at `at`.
void DrawPiece(Painter& painter, Vec2 at, const BoardText& shape, float block, Color color) {
    for (size_t r = 0; r < shape.size(); ++r)
        for (size_t c = 0; c < shape[r].size(); ++c)
            if (shape[r][c] == '#') DrawBlock(painter, {at.x + c * block, at.y + r * block, block - 2, block - 2}, color);
}

void DrawArrowUp(Painter& painter, Vec2 from, Vec2 to) {
    Color ink = Gray(1.0f, 0.9f);
    // The shaft stops 12 pixels short of the target so that its round end disappears under the
    // arrow head.
    painter.Fill([&](Vec2 p) { return Sdf::Capsule(p, from, {to.x, to.y + 12}, 4); }, ink);
    std::vector<Vec2> head{{to.x - 13, to.y + 14}, {to.x, to.y - 4}, {to.x + 13, to.y + 14}};
    painter.Fill([&](Vec2 p) { return Sdf::Polygon(p, head); }, ink);
}

Image Drag() {
    Image image(size, size);
    Painter painter(image);
    // The free cells of the bottom two rows have the shape of the piece drawn below, so dropping
    // it would complete both rows. Board, lit cells and piece must be changed together.
    DrawBoard(painter, {".....", ".....", "..#..", "#...#", "##.##"});
    // Where the piece will land: the free cells of the bottom two rows, lit.
    for (auto [r, c] : {std::pair{3, 1}, {3, 2}, {3, 3}, {4, 2}}) {
        Rect cell = CellRect(r, c);
        painter.Fill(Sdf::RoundBox(cell, 5), Hex(0x8FE6FF, 0.55f));
        painter.Stroke(Sdf::Grow(Sdf::RoundBox(cell, 5), -1.5f), 2.5f, Gray(1.0f));
    }
    DrawPiece(painter, {105, 214}, {"###", ".#."}, 16, Palette::gold);
    // x 128 is the middle of the piece, which spans 105 to 151 once the gap after its last block
    // is left out.
    DrawArrowUp(painter, {128, 208}, {128, 152});
    return image;
}

Image Clear() {
    Image image(size, size);
    Painter painter(image);
    DrawBoard(painter, {".....", "..#..", "ooooo", ".##..", "###.#"});
    // The full row glows and bursts.
    Rect row{boardOrigin.x - 4, boardOrigin.y + 2 * pitch - 4, cells * pitch + 4, cellSize + 8};
    painter.Glow(Sdf::RoundBox(row, 8), 10.0f, Hex(0xFFF1A8, 0.7f));
    const Vec2 sparks[] = {{44, 76}, {216, 80}, {100, 62}, {186, 118}, {70, 118}};
    const float sparkSizes[] = {16, 18, 11, 12, 10};
    for (int i = 0; i < 5; ++i) {
        Vec2 c = sparks[i];
        float s = sparkSizes[i];
        auto spark = [c, s](Vec2 p) { return Sdf::Star(p, c, s, s * 0.28f, 4, 0.0f); };
        painter.Glow(spark, 4.0f, Hex(0xFFF1A8, 0.6f));
        painter.Fill(spark, Gray(1.0f));
    }
    return image;
}

Image GameOver() {
    Image image(size, size);
    Painter painter(image);
    // Each row has one free cell and no two of them touch along an edge, so there is clearly no
    // room for a 2 x 2 piece.
    DrawBoard(painter, {"##.##", "#.###", "###.#", ".####", "##.##"});
    // The 2 x 2 square fits nowhere: dimmed, with a red cross over it.
    Color dim = WithAlpha(Palette::gold, 0.45f);
    DrawPiece(painter, {106, 196}, {"##", "##"}, 22, dim);
    // The middle of the dimmed piece: two blocks of 22 less the last gap of 2 span 42 pixels, and
    // 106 + 21 = 127.
    Vec2 c{127, 217};
    Color cross = Hex(0xFF4A5C);
    painter.Fill([&](Vec2 p) { return Sdf::Capsule(p, {c.x - 20, c.y - 20}, {c.x + 20, c.y + 20}, 5); }, cross);
    painter.Fill([&](Vec2 p) { return Sdf::Capsule(p, {c.x - 20, c.y + 20}, {c.x + 20, c.y - 20}, 5); }, cross);
    return image;
}

}  // namespace

void WriteHowToPlaySprites(SpriteWriter& writer) {
    writer.Write("howto_drag", Drag());
    writer.Write("howto_clear", Clear());
    writer.Write("howto_gameover", GameOver());
}
