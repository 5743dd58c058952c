// Images: fill amount, element alpha, sliced borders, kept aspect.
#include "tests/ui/UIFixture.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/RawImage.h"

namespace {
// Each test places elements on a canvas, runs a frame so that they are drawn, then reads single
// screen pixels and compares them with a flat colour. The camera clears to black, so black means
// nothing was drawn there. A changed field shows up only after the next Frames call, which is why
// each change is followed by one.
class ImageTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        AddCamera({0, 0, -10}, Color::black());
    }
};
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
}  // namespace

TEST_F(ImageTest, FillAmountShowsOnlyPartOfTheImage) {
    Image* img = AddImage("Bar", AddCanvas(), {400, 40}, {}, kGreen);   // x 160..560
    struct Case { float fill; FillOrigin origin; int x; bool shows; };
    // Half of the 400-pixel bar ends at x 360: from the left it covers 160..360, so 350 is green
    // and 370 is not, and from the right the two swap.
    const Case cases[] = {
        {1, FillOrigin::Left, 550, true},    {0.5f, FillOrigin::Left, 350, true},
        {0.5f, FillOrigin::Left, 370, false}, {0.5f, FillOrigin::Right, 370, true},
        {0.5f, FillOrigin::Right, 350, false}, {0, FillOrigin::Left, 170, false},
    };
    for (const Case& c : cases) {
        img->fillAmount = c.fill;
        img->fillOrigin = c.origin;
        Frames(1);
        EXPECT_EQ(Near(ScreenPixel(c.x, 640), kGreen), c.shows) << c.fill << " at " << c.x;
    }
}

TEST_F(ImageTest, ElementAlphaAndGroupAlphaMultiplyTheColour) {
    Canvas* canvas = AddCanvas();
    Image* img = AddImage("Img", canvas, {100, 100}, {}, {1, 1, 1, 0.5f});
    img->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(img->GetAlpha(), 0.5f);
    Frames(1);
    // White at 0.5 colour alpha times 0.5 element alpha leaves 0.25 over black.
    EXPECT_TRUE(Near(ScreenPixel(360, 640), {0.25f, 0.25f, 0.25f}, 3.0f / 255));
    // The group sits on the canvas object, so its zero reaches the image from above.
    canvas->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(360, 640), Color::black()));
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersUnstretched) {
    // A 30 x 30 picture: a 10-pixel red frame around green.
    auto t = std::make_unique<Texture2D>(30, 30);
    std::vector<uint8_t> rgba(30 * 30 * 4);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool edge = x < 10 || x >= 20 || y < 10 || y >= 20;
            uint8_t* p = &rgba[(y * 30 + x) * 4];
            p[0] = edge ? 255 : 0, p[1] = edge ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    // The pixels go in before Sprite::Create, because the move leaves t empty.
    t->SetPixels(rgba);
    Sprite* s = Sprite::Create(std::move(t));
    s->border = {10, 10, 10, 10};
    Image* img = AddImage("Panel", AddCanvas(), {300, 100});   // x 210..510, y 590..690
    img->sprite = s;
    img->type = ImageType::Simple;
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(225, 640), kRed)) << "simple: the frame is stretched ten times";
    // Sliced keeps the frame 10 pixels wide, so red ends at x 220 and y 680; stretched, it reached
    // x 310.
    img->type = ImageType::Sliced;
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(215, 640), kRed));
    EXPECT_TRUE(Near(ScreenPixel(225, 640), kGreen));
    EXPECT_TRUE(Near(ScreenPixel(360, 685), kRed));
    EXPECT_TRUE(Near(ScreenPixel(360, 675), kGreen));
    EXPECT_TRUE(Near(ScreenPixel(505, 595), kRed));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    auto t = std::make_unique<Texture2D>(10, 10);
    t->Fill(kRed);
    Image* img = AddImage("Icon", AddCanvas(), {300, 100});
    img->sprite = Sprite::Create(std::move(t));
    img->preserveAspect = true;
    Frames(1);
    // The square spans x 310..410, so 405 is still inside it and 420 is not.
    EXPECT_TRUE(Near(ScreenPixel(360, 640), kRed));
    EXPECT_TRUE(Near(ScreenPixel(405, 640), kRed));
    EXPECT_TRUE(Near(ScreenPixel(420, 640), Color::black())) << "a 100 x 100 square in the middle";
}

TEST_F(ImageTest, RawImageShowsItsWholeTexture) {
    auto t = std::make_unique<Texture2D>(2, 1);
    t->SetPixels({255, 0, 0, 255, 0, 255, 0, 255});
    auto* raw = AddRect("Raw", AddCanvas(), {200, 50})->gameObject()->AddComponent<RawImage>();
    // Only a plain pointer is handed over, so t must stay alive while the frame is drawn.
    raw->texture = t.get();
    Frames(1);
    // The image spans x 260..460 and its two texels meet at 360.
    EXPECT_TRUE(Near(ScreenPixel(300, 640), kRed));
    EXPECT_TRUE(Near(ScreenPixel(420, 640), kGreen));
}

TEST_F(ImageTest, CanvasesDrawInSortingOrder) {
    Canvas* a = AddCanvas("A", 3);
    Canvas* b = AddCanvas("B", 1);
    AddImage("Red", a, {100, 100}, {}, kRed);
    AddImage("Green", b, {100, 100}, {}, kGreen);
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(360, 640), kRed));
    // Raising B from 1 to 4 puts it above A's 3, so the order is not fixed at creation.
    b->sortingOrder = 4;
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(360, 640), kGreen));
}
