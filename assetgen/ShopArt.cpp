/*
 * Turns a table of styles into one card image each and passes it to the writer as "shop_item_"
 * plus the style's name. ItemCard takes all that differs between cards from its table row, so a
 * new row is enough to produce another sprite. The names become file names and must therefore be
 * unique.
 */
#include "ShopArt.h"

#include <vector>

#include "BlockArt.h"
#include "Palette.h"

namespace {

constexpr int cardPixels = 300;

// The shape needs all nine characters, as they are read by index, and the blocks need at least one
// colour, as their count is a divisor.
struct ItemStyle {
    const char* name;
    Color rim;                   // the card's border and glow
    std::vector<Color> blocks;   // cycled over the piece's blocks
    const char* shape;           // 3 x 3 cells, top row first, '#' a block
};

const std::vector<ItemStyle>& Styles() {
    // Built on the first call and kept, so the returned reference stays valid. The three adjacent
    // literals of a shape join into one string of nine cells.
    static const std::vector<ItemStyle> styles = {
        {"classic", Palette::panelBorder, {Palette::red, Palette::yellow, Palette::green, Palette::blue, Palette::purple}, "#.#" "###" ".#."},
        {"ocean", Palette::cyan, {Palette::cyan, Palette::blue, Hex(0x7FE3FF)}, "##." ".##" ".#."},
        {"forest", Palette::green, {Palette::green, Hex(0x2E9E4F), Hex(0xA6E05A)}, ".#." "###" "#.#"},
        {"sunset", Palette::orange, {Palette::orange, Palette::red, Palette::yellow}, "###" "#.." "##."},
        {"candy", Hex(0xFF7AC8), {Hex(0xFF7AC8), Palette::purple, Hex(0xFFB3E1)}, "#.#" ".#." "###"},
        {"ruby", Palette::red, {Palette::red, Hex(0xC21F3A), Hex(0xFF8A96)}, "###" ".#." ".#."},
        {"emerald", Hex(0x1FCF9A), {Hex(0x1FCF9A), Hex(0x0E8F6A), Hex(0x8CF5D2)}, "#.." "###" "..#"},
        {"gold", Palette::gold, {Palette::gold, Palette::yellow, Hex(0xE08A00)}, "###" "###" "###"},
    };
    return styles;
}

Image ItemCard(const ItemStyle& style) {
    Image image(cardPixels, cardPixels);
    Painter painter(image);
    Rect card = Rect{0, 0, cardPixels, cardPixels}.Inset(14.0f);
    Shape body = Sdf::RoundBox(card, 46.0f);
    // Painted from back to front: the shadow, the body over it, then the rim, and the blocks last.
    painter.Shadow(body, {0.0f, 8.0f}, 10.0f, Gray(0.0f, 0.45f));
    painter.Fill(body, Paints::Vertical(card.Top(), card.Bottom(), Palette::panelTop, Palette::panelBottom));
    painter.Stroke(Sdf::Grow(body, -3.0f), 6.0f, style.rim);
    // The piece sits in the middle of the card, three cells a side.
    float cell = (card.w - 56.0f) / 3.0f;
    // The 28 pixels are half of the 56 taken off the width above, which leaves equal margins on
    // both sides.
    Vec2 origin{card.x + 28.0f, card.y + 28.0f};
    int placed = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (style.shape[row * 3 + col] != '#') continue;
            Rect r{origin.x + col * cell, origin.y + row * cell, cell, cell};
            // Only filled cells advance the count, so gaps use up no colour. The classic piece has
            // six blocks and five colours, so its sixth block is red again.
            DrawBlock(painter, r.Inset(cell * 0.04f), style.blocks[placed++ % style.blocks.size()]);
        }
    return image;
}

}  // namespace

void WriteShopSprites(SpriteWriter& writer) {
    for (const ItemStyle& style : Styles()) writer.Write(std::string("shop_item_") + style.name, ItemCard(style));
}
