/*
 * Paints three images carrying the game's name and emblem and hands them to the sprite writer.
 * Each is built back to front on its own canvas, so the order of the paint calls decides what
 * stays visible. The title first lays its letters out as a list of blocks, because that list is
 * needed twice: merged into one silhouette for the outline, then block by block for the bevelled
 * faces. Only the badge takes its letters from the font.
 */
#include "BrandArt.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BlockArt.h"
#include "IconArt.h"
#include "Painter.h"
#include "Palette.h"
#include "SampledField.h"
#include "TextArt.h"
#include "UiArt.h"

namespace {

// Five-by-five block letters; '#' is a block.
const std::map<char, std::vector<std::string>>& BlockFont() {
    // Holds just the letters of BLOCK and PUZZLE. SpellWord looks them up with at(), which throws
    // for any other character, so a new word needs its missing letters added here first.
    static const std::map<char, std::vector<std::string>> letters{
        {'B', {"####.", "#...#", "####.", "#...#", "####."}},
        {'L', {"#....", "#....", "#....", "#....", "#####"}},
        {'O', {".###.", "#...#", "#...#", "#...#", ".###."}},
        {'C', {".####", "#....", "#....", "#....", ".####"}},
        {'K', {"#...#", "#..#.", "###..", "#..#.", "#...#"}},
        {'P', {"####.", "#...#", "####.", "#....", "#...."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", ".###."}},
        {'Z', {"#####", "...#.", "..#..", ".#...", "#####"}},
        {'E', {"#####", "#....", "####.", "#....", "#####"}},
    };
    return letters;
}

struct TitleBlock {
    Rect rect;
    Color colour;
};

// Lays one word out centred on centreX, each letter in its own colour.
void SpellWord(const std::string& word, float centreX, float top, float cell, const std::vector<Color>& colours,
               std::vector<TitleBlock>& out) {
    // A letter takes six cells, five for itself and one for the gap, and the last gap is dropped:
    // BLOCK is 5 * 6 - 1 = 29 cells wide, PUZZLE 35.
    float width = (word.size() * 6 - 1) * cell;
    float left = centreX - width * 0.5f;
    for (size_t i = 0; i < word.size(); ++i) {
        const auto& rows = BlockFont().at(word[i]);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col)
                if (rows[row][col] == '#')
                    out.push_back({Rect{left + (i * 6 + col) * cell, top + row * cell, cell, cell}.Inset(0.6f),
                                   colours[i % colours.size()]});
    }
}

Image TitleLogo() {
    Image image(600, 200);
    Painter painter(image);
    std::vector<TitleBlock> blocks;
    const float width = 548.0f;
    // Dividing one width by each word's cell count makes both words equally wide: cells of about
    // 18.9 pixels for BLOCK and 15.7 for PUZZLE. The 26 pixels left on either side hold the
    // outline.
    float big = width / 29.0f, small = width / 35.0f;
    SpellWord("BLOCK", 300, 9, big, {Palette::red, Palette::orange, Palette::yellow, Palette::green, Palette::cyan}, blocks);
    SpellWord("PUZZLE", 300, 9 + big * 5 + 12, small,
              {Palette::blue, Palette::purple, Palette::red, Palette::orange, Palette::yellow, Palette::green}, blocks);
    // The nearest block decides the distance, which makes the union of all blocks. It reads the
    // list by reference, so both words must be spelt before it is sampled.
    auto backing = [&](Vec2 p) {
        float d = 1e9f;
        for (const TitleBlock& b : blocks) d = std::min(d, Sdf::Box(p, b.rect, 3.0f));
        return d;
    };
    // A white backing joins each letter's blocks into one shape; the dark
    // edge round it keeps the title readable over bright art as well.
    SampledField field(backing, 600, 200);
    Shape letters = field.AsShape();
    painter.Shadow(Sdf::Grow(letters, 7.0f), {0, 5}, 3.0f, Gray(0.0f, 0.5f));
    // Each fill is smaller than the one before and leaves a ring of it showing: dark from 7 to 3.5
    // pixels out, white from 3.5 to 0.5. The last dark fill shows through the 1.2-pixel gaps that
    // the insets leave between blocks.
    painter.Fill(Sdf::Grow(letters, 7.0f), Palette::ink);
    painter.Fill(Sdf::Grow(letters, 3.5f), Gray(1.0f));
    painter.Fill(Sdf::Grow(letters, 0.5f), Palette::ink);
    for (const TitleBlock& b : blocks) DrawBlock(painter, b.rect, b.colour);
    return image;
}

// An app-icon style square holding a small board with a piece about to land.
Image SplashLogo() {
    Image image(400, 400);
    Painter painter(image);
    Rect tile{30, 26, 340, 340};
    Shape square = Sdf::RoundBox(tile, 78);
    painter.Shadow(square, {0, 10}, 9.0f, Gray(0.0f, 0.5f));
    painter.Fill(square, Paints::Linear({tile.x, tile.y}, {tile.Right(), tile.Bottom()}, Hex(0x4A5BFF), Hex(0x8E3CE0)));
    painter.Stroke(Sdf::Grow(square, -4.0f), 6.0f, Gray(1.0f, 0.22f));
    const float cell = 84.0f;
    // Centres the three cells across the image: 200 - 126 = 74, so the board runs from 74 to 326.
    // The extra 10 moves it down to make room for the falling block.
    Vec2 origin{200 - cell * 1.5f, 196 - cell * 1.5f + 10};
    // Each letter is a key into the colours below and '.' is the gap. A letter without a colour
    // makes at() throw.
    const char* layout[3] = {"y.c", "ooc", "rgg"};
    const std::map<char, Color> colours{{'y', Palette::yellow}, {'c', Palette::cyan}, {'o', Palette::orange},
                                        {'r', Palette::red},    {'g', Palette::green}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect r = Rect{origin.x + col * cell, origin.y + row * cell, cell, cell}.Inset(3.0f);
            char k = layout[row][col];
            if (k == '.') {
                painter.Fill(Sdf::RoundBox(r, 11), Gray(0.0f, 0.22f));
                continue;
            }
            DrawBlock(painter, r, colours.at(k));
        }
    }
    // The missing block, floating down into its gap.
    Rect falling = Rect{origin.x + cell, origin.y - cell * 0.72f, cell, cell}.Inset(3.0f);
    // Painted after the board, because the block still overlaps its gap: it spans y 22.5 to 100.5
    // while the gap starts at 83.
    painter.Shadow(Sdf::RoundBox(falling, 11), {0, 8}, 6.0f, Gray(0.0f, 0.35f));
    DrawBlock(painter, falling, Palette::purple);
    return image;
}

Image Badge(const FontOutline& font) {
    Image image(440, 300);
    Painter painter(image);
    painter.Glow([](Vec2 p) { return Sdf::Circle(p, {220, 96}, 70); }, 40.0f, Hex(0xFFE27A, 0.35f));
    DrawCrown(painter, {220, 92}, 1.35f);
    // Ribbon with the words.
    Color front = Palette::ribbon;
    Ribbon ribbon({{8, 198}, {84, 198}, {84, 282}, {8, 282}, {30, 240}}, 440, {56, 170, 328, 92}, 8);
    Rect band = ribbon.band;
    painter.Shadow(ribbon, {0, 6}, 4.0f, Gray(0.0f, 0.4f));
    painter.Fill(Sdf::Grow(ribbon, 4.0f), Gray(1.0f));
    // The tails go under the band: they reach in to x 84 while the band starts at 56, so the band
    // has to be painted afterwards to cover their inner ends.
    DrawRibbonTails(painter, ribbon, front);
    painter.Fill(Sdf::RoundBox(band, 8),
                 Paints::Vertical(band.Top(), band.Bottom(), Lighten(front, 0.2f), Darken(front, 0.08f)));
    TextStyle words;
    words.fillTop = Gray(1.0f);
    words.fillBottom = Hex(0xFFF0B0);
    words.outline = Darken(front, 0.6f);
    words.outlineWidth = 5.0f;
    words.shadowDrop = 3.0f;
    words.shadowBlur = 2.0f;
    words.shadowAlpha = 0.35f;
    words.glossAlpha = 0.0f;
    // Takes 18 pixels off the top and 20 off the bottom, which puts the words one pixel above the
    // band's middle and offsets their drop shadow.
    Rect textBox{band.x + 26, band.y + 18, band.w - 52, band.h - 38};
    SampledField text(font.Fit("NEW BEST", textBox, 0.08f, 0.02f), 440, 300);
    DrawText(painter, text, textBox, words);
    return image;
}

}  // namespace

void WriteBrandSprites(SpriteWriter& writer, const FontOutline& font) {
    writer.Write("title_logo", TitleLogo());
    writer.Write("splash_logo", SplashLogo());
    writer.Write("badge_highscore", Badge(font));
}
