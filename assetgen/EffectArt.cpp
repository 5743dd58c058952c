/*
 * Paints the burst star, the score popups and the praise and tutorial words, and writes each under
 * its own name. All the wording goes through one lettering routine that takes text, canvas size
 * and style, so the sprites differ only in those inputs. Any decoration on top of the letters has
 * to be added between that routine and the write.
 */
#include "EffectArt.h"

#include <string>

#include "Palette.h"
#include "TextArt.h"

namespace {

// Letters lean right by 12 pixels for every 100 of height.
constexpr float slant = 0.12f;

Image BurstParticle() {
    Image image(56, 56);
    Painter painter(image);
    Vec2 c{28.0f, 29.0f};
    // Subtracting 2 moves the edge outward by two pixels, which also rounds the star's points.
    auto star = [c](Vec2 p) { return Sdf::Star(p, c, 20.0f, 9.5f, 5, 0.0f) - 2.0f; };
    painter.Glow(star, 5.0f, Hex(0xFFE27A, 0.55f));
    painter.Fill(Sdf::Grow(star, 1.5f), Gray(1.0f));
    painter.Fill(star, Paints::Radial({c.x - 3.0f, c.y - 4.0f}, 22.0f, Hex(0xFFFBE0), Hex(0xFFA51F)));
    painter.Fill([c](Vec2 p) { return Sdf::Circle(p, {c.x - 5.0f, c.y - 6.0f}, 3.0f); }, Gray(1.0f, 0.9f));
    return image;
}

Image Lettering(const FontOutline& font, const std::string& text, int width, int height, const TextStyle& style) {
    Image image(width, height);
    Painter painter(image);
    // The margin depends on the style, so a thicker outline or deeper shadow makes the letters
    // smaller instead of running off the canvas.
    Rect box = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}.Inset(TextMargin(style));
    box.h -= style.shadowDrop;  // the shadow hangs below the letters, so they sit a little high
    // With a drop of 7 the box loses 7 in height and moves down 1.75, so its centre ends 1.75
    // pixels higher than before.
    box.y += style.shadowDrop * 0.25f;
    SampledField field(font.Fit(text, box, slant, 0.01f), width, height);
    DrawText(painter, field, box, style);
    return image;
}

// Four-pointed twinkles scattered around the best praise.
void DrawTwinkles(Image& image) {
    Painter painter(image);
    // Positions are pixels of the 640 x 200 praise canvas, kept near its corners to stay clear of
    // the word. Each pairs by index with a size below.
    const Vec2 spots[] = {{40, 46}, {606, 40}, {618, 158}, {26, 150}};
    const float sizes[] = {22, 26, 16, 14};
    for (int i = 0; i < 4; ++i) {
        Vec2 c = spots[i];
        float s = sizes[i];
        // The inner radius is about a quarter of the outer one, 5.7 for a size of 22, which gives
        // thin rays.
        auto twinkle = [c, s](Vec2 p) { return Sdf::Star(p, c, s, s * 0.26f, 4, 0.0f); };
        painter.Glow(twinkle, 4.0f, Hex(0xFFF1A8, 0.6f));
        painter.Fill(twinkle, Gray(1.0f));
    }
}

TextStyle ScoreStyle() {
    TextStyle s;
    s.fillTop = Hex(0xFFFFFF);
    s.fillBottom = Hex(0xFFD23C);
    s.outline = Palette::ink;
    s.outlineWidth = 8.0f;
    s.shadowDrop = 5.0f;
    s.glossAlpha = 0.0f;
    return s;
}

TextStyle PraiseStyle(uint32_t top, uint32_t bottom, uint32_t outline) {
    TextStyle s;
    s.fillTop = Hex(top);
    s.fillBottom = Hex(bottom);
    s.rim = Gray(1.0f);
    s.rimWidth = 4.0f;
    s.outline = Hex(outline);
    s.outlineWidth = 9.0f;
    s.shadowDrop = 7.0f;
    s.shadowBlur = 5.0f;
    s.glossAlpha = 0.28f;
    return s;
}

}  // namespace

void WriteEffectSprites(SpriteWriter& writer, const FontOutline& font) {
    writer.Write("burst_particle", BurstParticle());
    // Writes eight sprites, score_10 to score_80, in steps of ten.
    for (int points = 10; points <= 80; points += 10) {
        std::string n = std::to_string(points);
        writer.Write("score_" + n, Lettering(font, "+" + n, 220, 120, ScoreStyle()));
    }
    writer.Write("praise_good", Lettering(font, "Good!", 640, 200, PraiseStyle(0xE2FF8A, 0x34C45A, 0x137A36)));
    writer.Write("praise_nice", Lettering(font, "Nice!", 640, 200, PraiseStyle(0xC2F6FF, 0x2E8CFF, 0x1A4FC4)));
    writer.Write("praise_great", Lettering(font, "Great!", 640, 200, PraiseStyle(0xFFF29A, 0xFF7418, 0xB23C08)));
    // Kept in a variable because the twinkles are painted over the finished letters before the
    // image is written.
    Image perfect = Lettering(font, "Perfect!", 640, 200, PraiseStyle(0xFFD0F6, 0xB04BFF, 0x7421C2));
    DrawTwinkles(perfect);
    writer.Write("praise_perfect", perfect);
    writer.Write("tutorial_complete", Lettering(font, "Well done!", 640, 200, PraiseStyle(0xFFF6B0, 0xFFB21F, 0xA65A06)));
    writer.Write("tutorial_complete_2", Lettering(font, "Great job!", 640, 200, PraiseStyle(0xD8F4FF, 0x3FA2FF, 0x1748A8)));
    writer.Write("tutorial_complete_3", Lettering(font, "Brilliant!", 640, 200, PraiseStyle(0xFFE2F4, 0xFF5FA8, 0x9C1F5C)));
}
