/*
 * Paints a banner and two full-screen cards that advertise the shop's block styles. Both cards go
 * through one frame function that draws background and headline, calls back for the card's own
 * content and adds the "AD" tag at the end. The helpers draw in absolute pixels, and those that
 * place text also need the canvas size, because the letters are sampled over the whole image.
 */
#include "HouseAdArt.h"

#include <functional>
#include <string>
#include <vector>

#include "BlockArt.h"
#include "Painter.h"
#include "Palette.h"
#include "SampledField.h"
#include "TextArt.h"

namespace {

// Video picks from this list with % 7, so it must keep at least seven colours.
const std::vector<Color>& BlockColours() {
    static const std::vector<Color> colours{Palette::red,  Palette::orange, Palette::yellow, Palette::green,
                                            Palette::cyan, Palette::blue,   Palette::purple};
    return colours;
}

TextStyle Lettering(Color outline) {
    TextStyle style;
    style.fillTop = Gray(1.0f);
    style.fillBottom = Hex(0xFFF0B0);
    style.outline = outline;
    style.outlineWidth = 5.0f;
    style.shadowDrop = 3.0f;
    style.shadowBlur = 2.0f;
    style.shadowAlpha = 0.35f;
    style.glossAlpha = 0.0f;
    return style;
}

void Words(Painter& painter, const FontOutline& font, const std::string& text, const Rect& box, int w, int h,
           Color outline) {
    // The w and h passed in must be the size of the image behind the painter, since box is given
    // in that image's pixels.
    SampledField field(font.Fit(text, box, 0.0f, 0.02f), w, h);
    DrawText(painter, field, box, Lettering(outline));
}

// The "AD" tag every advert carries, so the player always knows what it is.
void AdTag(Painter& painter, const FontOutline& font, Vec2 topLeft, int w, int h) {
    Rect tag{topLeft.x, topLeft.y, 58, 32};
    painter.Fill(Sdf::RoundBox(tag, 8), Gray(0.0f, 0.45f));
    SampledField letters(font.Fit("AD", tag.Inset(7), 0.0f, 0.06f), w, h);
    painter.Fill(letters.AsShape(), Gray(1.0f, 0.95f));
}

// A rounded card with a diagonal glow, the frame of both full-screen adverts.
void Card(Painter& painter, const Rect& card, Color from, Color to) {
    Shape shape = Sdf::RoundBox(card, 40);
    painter.Fill(shape, Paints::Linear({card.x, card.y}, {card.Right(), card.Bottom()}, from, to));
    // The glow's centre follows the card's width but sits a fixed 220 pixels below its top, which
    // puts the light in the upper left.
    painter.Glow([&](Vec2 p) { return Sdf::Circle(p, {card.x + card.w * 0.3f, card.y + 220}, 120); }, 160.0f,
                 Gray(1.0f, 0.10f));
    painter.Stroke(Sdf::Grow(shape, -5.0f), 6.0f, Gray(1.0f, 0.25f));
}

// Rows of blocks in every colour: the styles on offer.
void BlockShelf(Painter& painter, Vec2 origin, float cell, int rows, int columns) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Rect block = Rect{origin.x + c * cell, origin.y + r * cell, cell, cell}.Inset(4.0f);
            // The colour moves on by two per column, so with seven colours none repeats within
            // seven columns: five columns give 0, 2, 4, 6, 1. The next row starts at 6, and each
            // block there differs from the one above it.
            DrawBlock(painter, block, BlockColours()[(r * columns + c * 2 + r) % BlockColours().size()]);
        }
}

Image Banner(const FontOutline& font) {
    const int w = 720, h = 110;
    Image image(w, h);
    Painter painter(image);
    Rect strip{0, 0, (float)w, (float)h};
    painter.Fill(Sdf::RoundBox(strip, 0), Paints::Vertical(0, h, Hex(0x2A3D9E), Hex(0x18205E)));
    painter.Fill(Sdf::RoundBox({0, 0, (float)w, 4}, 0), Gray(1.0f, 0.3f));
    // Two rows of 40 fill y 15 to 95 and end at x 102, short of the headline that starts at 126.
    BlockShelf(painter, {22, 15}, 40, 2, 2);
    Words(painter, font, "NEW BLOCK STYLES IN THE SHOP", {126, 30, 500, 50}, w, h, Palette::ink);
    AdTag(painter, font, {648, 12}, w, h);
    return image;
}

// A full-screen advert: the card, its headline, what it shows and the "AD" tag.
Image FullScreenCard(const FontOutline& font, Color from, Color to, const std::string& headline, const Rect& headlineBox,
                     const std::function<void(Painter&, int w, int h)>& content) {
    const int w = 600, h = 900;
    Image image(w, h);
    Painter painter(image);
    Card(painter, {10, 10, 580, 880}, from, to);
    Words(painter, font, headline, headlineBox, w, h, Palette::ink);
    content(painter, w, h);
    // The tag comes after the content so that nothing a card draws can cover it.
    AdTag(painter, font, {40, 36}, w, h);
    return image;
}

Image Interstitial(const FontOutline& font) {
    return FullScreenCard(font, Hex(0x4A5BFF), Hex(0x8E3CE0), "NEW BLOCK STYLES", {70, 90, 460, 80},
                          [&](Painter& painter, int w, int h) {
        // Five columns of 78 are 390 wide, so starting at 105 centres them on the 600-pixel card.
        // The four rows end at y 542, above the caption at 590.
        BlockShelf(painter, {105, 230}, 78, 4, 5);
        Words(painter, font, "UNLOCK THEM WITH GEMS", {80, 590, 440, 54}, w, h, Palette::ink);
        Rect pill{150, 700, 300, 96};
        // A radius of 48 is half the pill's height, which makes its ends full half circles.
        painter.Shadow(Sdf::RoundBox(pill, 48), {0, 6}, 5.0f, Gray(0.0f, 0.35f));
        painter.Fill(Sdf::RoundBox(pill, 48), Paints::Vertical(pill.y, pill.Bottom(), Lighten(Palette::green, 0.2f),
                                                                Darken(Palette::green, 0.15f)));
        Words(painter, font, "SHOP", pill.Inset(24), w, h, Darken(Palette::green, 0.6f));
    });
}

// The "picture" of the video: a little board with one line lit up, behind a play button.
Image Video(const FontOutline& font) {
    return FullScreenCard(font, Hex(0x1F8FD6), Hex(0x3A3FC4), "GEMS UNLOCK NEW BLOCKS", {60, 90, 480, 64},
                          [](Painter& painter, int, int) {
        Rect screen{80, 190, 440, 440};
        painter.Fill(Sdf::RoundBox(screen, 24), Palette::boardPanel);
        // Eight cells of 52 make 416, which leaves the 12-pixel border used below on every side of
        // the 440 screen.
        const float cell = 52;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                Rect r8 = Rect{screen.x + 12 + c * cell, screen.y + 12 + r * cell, cell, cell}.Inset(3.0f);
                // Row 4 is the complete line. Each row below it keeps two gaps, for example
                // columns 1 and 5 in row 5, so none of them looks complete too; row 3 has loose
                // blocks in columns 1, 4 and 7.
                bool filled = r == 4 || (r > 4 && (r * 3 + c) % 4 != 0) || (r == 3 && c % 3 == 1);
                if (filled) DrawBlock(painter, r8, r == 4 ? Palette::yellow : BlockColours()[(r + c) % 7]);
                else painter.Fill(Sdf::RoundBox(r8, 8), Palette::cellFace);
            }
        Vec2 centre{300, 410};
        // Painted over the finished board, so the button hides the blocks in the middle.
        painter.Shadow([&](Vec2 p) { return Sdf::Circle(p, centre, 74); }, {0, 6}, 6.0f, Gray(0.0f, 0.45f));
        painter.Fill([&](Vec2 p) { return Sdf::Circle(p, centre, 74); }, Gray(1.0f, 0.92f));
        // The triangle's centre of mass is at x 298, close to the circle's 300, so it looks
        // centred although its box is not. Subtracting 6 rounds the corners and makes it larger.
        painter.Fill([](Vec2 p) { return Sdf::Polygon(p, {{274, 366}, {274, 454}, {346, 410}}) - 6.0f; },
                     Palette::ribbon);
    });
}

}  // namespace

void WriteHouseAdSprites(SpriteWriter& writer, const FontOutline& font) {
    writer.Write("house_banner", Banner(font));
    writer.Write("house_interstitial", Interstitial(font));
    writer.Write("house_video", Video(font));
}
