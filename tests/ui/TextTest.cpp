// Text as the player sees it: drawn pixels inside its rectangle, placed by
// its alignment, wrapped at its width.
#include "tests/ui/UIFixture.h"
#include "runtime/ui/Text.h"

namespace {
// A label is built by AddText on a canvas of its own, a frame draws it, and InkIn reduces the
// captured screen to a pixel count, a mean x and a vertical range. Pixel checks therefore need a
// Frames call after each change, while preferredSize can be asked before anything is drawn. Ink is
// recognised by its red channel, so a text whose colour has no red must be checked in another way.
class TextTest : public UIFixture {
protected:
    Text* AddText(const std::string& s, Vector2 size, TextAnchor alignment = TextAnchor::MiddleCenter) {
        auto* t = AddRect("Label", AddCanvas(), size)->gameObject()->AddComponent<Text>();
        t->text = s;
        t->alignment = alignment;
        t->color = {1, 1, 0, 1};
        t->fontSize = 48;
        return t;
    }
    // Text pixels (yellow-ish, unlike the dark background) within a screen box.
    struct Ink { int count = 0; float meanX = 0; int minY = 100000, maxY = -1; };
    // The box leaves out x1 and y1. With no ink, minY stays at 100000 and maxY at -1, so
    // comparisons with real rows come out as not reached.
    static Ink InkIn(int x0, int y0, int x1, int y1) {
        auto pixels = Renderer::CaptureScreen();
        Ink ink;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (PixelAt(pixels, x, y).r > 0.5f) {
                    ++ink.count, ink.meanX += x;
                    ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
                }
        // Until here meanX holds the sum of the x values; an empty box keeps 0 instead of dividing
        // by zero.
        if (ink.count) ink.meanX /= ink.count;
        return ink;
    }
};
}  // namespace

TEST_F(TextTest, TextDrawsInsideItsRectangle) {
    AddCamera();
    AddText("Fixture", {400, 100});   // x 160..560, y 590..690
    Frames(1);
    EXPECT_GT(InkIn(160, 590, 560, 690).count, 500);
    // The boxes above and below stop ten pixels short of the rectangle.
    EXPECT_EQ(InkIn(0, 0, 720, 580).count, 0);
    EXPECT_EQ(InkIn(0, 700, 720, 1280).count, 0);
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsRectangle) {
    AddCamera();
    Text* t = AddText("Hi", {600, 300});   // x 60..660, y 490..790
    struct Case { TextAnchor a; float minMeanX, maxMeanX; bool upper, lower; };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 60, 160, true, false},
        {TextAnchor::MiddleCenter, 330, 390, false, false},
        {TextAnchor::LowerRight, 560, 660, false, true},
    };
    for (const Case& c : cases) {
        t->alignment = c.a;
        Frames(1);
        Ink ink = InkIn(0, 0, 720, 1280);
        ASSERT_GT(ink.count, 0);
        EXPECT_GT(ink.meanX, c.minMeanX) << (int)c.a;
        EXPECT_LT(ink.meanX, c.maxMeanX) << (int)c.a;
        // 740 is 50 pixels below the rectangle's top and 540 is 50 above its bottom, so centred
        // text must reach neither.
        EXPECT_EQ(ink.maxY > 740, c.upper) << (int)c.a;
        EXPECT_EQ(ink.minY < 540, c.lower) << (int)c.a;
    }
}

TEST_F(TextTest, LongTextWrapsAtTheRectangleWidth) {
    AddCamera();
    Text* t = AddText("one two three four five six", {200, 600});
    Vector2 wrapped = t->preferredSize();
    t->wrap = false;
    Vector2 line = t->preferredSize();
    EXPECT_LE(wrapped.x, 200);
    EXPECT_GT(line.x, 200);
    // More than 2.5 single-line heights means at least three lines.
    EXPECT_GT(wrapped.y, 2.5f * line.y) << "several lines";
    // Wrapping is still off, so only the line break can add the second line.
    t->text = "one\ntwo";
    EXPECT_GT(t->preferredSize().y, 1.5f * line.y) << "a line break always breaks";
}

TEST_F(TextTest, TheSizeMeasuredBeforeAnyDrawingIsTheDrawnTextsSize) {
    AddCamera();
    Text* t = AddText("", {300, 600});
    for (const char* shown : {"Fixture", "one two three four five six", "one\ntwo", "BEST 0", " ", ""}) {
        t->text = shown;
        // Must come before the frame: afterwards the size would come from the drawn texture and
        // the comparison would be empty.
        Vector2 measured = t->preferredSize();   // measured, not drawn
        Frames(1);                               // drawn
        Vector2 drawn = t->preferredSize();      // the drawn texture's size
        EXPECT_FLOAT_EQ(measured.x, drawn.x) << shown;
        EXPECT_FLOAT_EQ(measured.y, drawn.y) << shown;
        // A single space still has a width; only the empty string measures zero.
        EXPECT_EQ(measured.x > 0, *shown != '\0') << shown;
    }
}

TEST_F(TextTest, AlphaAndColourApplyToTheGlyphs) {
    AddCamera({0, 0, -10}, Color::black());
    Text* t = AddText("IIIIII", {400, 100});
    // Large straight strokes give some pixels full coverage; glyph edges are blended with the
    // background and look darker.
    t->fontSize = 80;
    t->SetAlpha(0);
    Frames(1);
    EXPECT_EQ(InkIn(160, 590, 560, 690).count, 0);
    t->SetAlpha(1);
    // This colour has no red, so InkIn would count nothing; the loop below looks for the greenest
    // pixel instead.
    t->color = {0, 1, 1, 1};
    Frames(1);
    auto pixels = Renderer::CaptureScreen();
    Color brightest = Color::black();
    for (int y = 590; y < 690; ++y)
        for (int x = 160; x < 560; ++x)
            if (PixelAt(pixels, x, y).g > brightest.g) brightest = PixelAt(pixels, x, y);
    EXPECT_TRUE(Near(brightest, {0, 1, 1}));
}

TEST_F(TextTest, AFontThatCannotBeReadIsLoggedAndDrawsNothing) {
    AddCamera();
    Text* t = AddText("Fixture", {400, 100});
    static int run = 0;   // a failed font is reported once per program run: a new name each time
    t->fontPath = "/nonexistent/font" + std::to_string(++run) + ".ttf";
    // The second frame would log the failure again if the font were retried.
    Frames(2);
    EXPECT_EQ(InkIn(160, 590, 560, 690).count, 0);
    int logged = 0;
    for (auto& line : Debug::RecentLines()) logged += line.find(t->fontPath) != std::string::npos;
    EXPECT_EQ(logged, 1) << "once, not every frame";
}

TEST_F(TextTest, AlignmentIsGivenByNameOrNumberInSceneData) {
    Text* t = AddText("x", {10, 10});
    EXPECT_TRUE(LoadFields(t, R"({"alignment": "LowerRight", "text": "Score", "fontSize": 20})").empty());
    EXPECT_EQ(t->alignment, TextAnchor::LowerRight);
    EXPECT_EQ(t->text, "Score");
    // Given as a number, 1 replaces the LowerRight loaded above.
    LoadFields(t, R"({"alignment": 1})");
    EXPECT_EQ(t->alignment, TextAnchor::UpperCenter);
    // An unknown name and a number out of range are both refused with an exception instead of
    // falling back to a default.
    EXPECT_THROW(LoadFields(t, R"({"alignment": "Middle"})"), FieldError);
    EXPECT_THROW(LoadFields(t, R"({"alignment": 9})"), FieldError);
}
