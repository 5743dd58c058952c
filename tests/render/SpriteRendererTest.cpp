// Which sprite shows where several overlap, when a sprite shows at all, and
// the rectangle it covers in the world.
#include "tests/render/RenderFixture.h"

namespace {
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class SpriteRendererTest : public RenderFixture {};

struct OrderCase {
    int red, green, blue;   // sorting orders, in creation order red, green, blue
    Color top;
};
}  // namespace

// The three sprites cover the same place, so the centre pixel tells which was drawn last. They are
// reused for each case, which keeps the creation order fixed while the sorting orders change. With
// -1, -1, -2 red and green tie above blue, and green wins as the later one.
TEST_F(SpriteRendererTest, HigherSortingOrderDrawsOnTopAndTiesKeepCreationOrder) {
    const OrderCase cases[] = {
        {0, 0, 0, kBlue},    // all equal: the last created is on top
        {1, 0, 0, kRed},
        {0, 2, 1, kGreen},
        {-1, -1, -2, kGreen},
        {5, 5, 4, kGreen},
    };
    AddCamera();
    auto* red = AddSprite("Red", Solid(kRed), {});
    auto* green = AddSprite("Green", Solid(kGreen), {});
    auto* blue = AddSprite("Blue", Solid(kBlue), {});
    for (const OrderCase& c : cases) {
        red->sortingOrder = c.red, green->sortingOrder = c.green, blue->sortingOrder = c.blue;
        Frames(1);
        EXPECT_TRUE(Near(ScreenPixel(360, 640), c.top)) << c.red << " " << c.green << " " << c.blue;
    }
}

TEST_F(SpriteRendererTest, OnlyEnabledSpritesOfActiveObjectsShow) {
    AddCamera();
    GameObject* parent = GameObject::Create("Parent");
    auto* r = AddSprite("Red", Solid(kRed), {});
    r->transform()->SetParent(parent->transform());
    // The first case has everything on; each of the others turns off one thing, so a failure
    // points to that condition.
    struct Case { bool enabled, selfActive, parentActive; float alpha; bool shows; };
    const Case cases[] = {
        {true, true, true, 1, true},   {false, true, true, 1, false}, {true, false, true, 1, false},
        {true, true, false, 1, false}, {true, true, true, 0, false},
    };
    for (const Case& c : cases) {
        r->SetEnabled(c.enabled);
        r->gameObject()->SetActive(c.selfActive);
        parent->SetActive(c.parentActive);
        r->color.a = c.alpha;
        Frames(1);
        EXPECT_EQ(Near(ScreenPixel(360, 640), kRed), c.shows)
            << c.enabled << c.selfActive << c.parentActive << " alpha " << c.alpha;
        // Alpha is left out here: a fully transparent sprite paints nothing, yet it still counts
        // as visible.
        EXPECT_EQ(r->isVisible(), c.enabled && c.selfActive && c.parentActive);
    }
}

TEST_F(SpriteRendererTest, ColourTintsAndAlphaBlends) {
    AddCamera({0, 0, -10}, Color::black());
    auto* r = AddSprite("White", Solid(Color::white()), {});
    // White times the tint gives (1, 0.5, 0), and half alpha over black gives (0.5, 0.25, 0). The
    // check allows 3 steps of 255 for rounding.
    r->color = {1, 0.5f, 0, 0.5f};
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(360, 640), {0.5f, 0.25f, 0}, 3.0f / 255));
}

TEST_F(SpriteRendererTest, FlipMirrorsThePicture) {
    AddCamera();
    auto t = std::make_unique<Texture2D>(2, 1);
    t->SetPixels({255, 0, 0, 255, 0, 0, 255, 255});   // red left, blue right
    Sprite* s = Sprite::Create(std::move(t), 1);   // 2 x 1 world units: 200 x 100 screen pixels
    auto* r = AddSprite("Pair", s, {});
    struct Case { bool flipX; float scaleX; Color left; };
    // A flip and a negative scale each mirror the picture, so together they cancel out and red is
    // on the left again.
    const Case cases[] = {{false, 1, kRed}, {true, 1, kBlue}, {false, -1, kBlue}, {true, -1, kRed}};
    for (const Case& c : cases) {
        r->flipX = c.flipX;
        r->transform()->localScale = {c.scaleX, 1, 1};
        Frames(1);
        // The sprite covers x 260..460, so 300 lies well inside its left pixel, away from the
        // blend where the two colours meet.
        EXPECT_TRUE(Near(ScreenPixel(300, 640), c.left)) << c.flipX << " " << c.scaleX;
    }
}

// Bounds are read without a camera or a frame. A pivot of (0, 0) puts the lower-left corner at the
// position, so the centre is half a unit further: 1 becomes 1.5, and with scale -1 it becomes
// -0.5. The size stays positive. Turned by 45 degrees, a unit square needs a box of 1.41421, the
// square root of 2.
TEST_F(SpriteRendererTest, BoundsFollowPositionScaleRotationAndPivot) {
    struct Case { Vector3 position, scale; float rotation; Vector2 pivot; Vector2 center, size; };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, 0, {0.5f, 0.5f}, {0, 0}, {1, 1}},
        {{2, -1, 0}, {3, 2, 1}, 0, {0.5f, 0.5f}, {2, -1}, {3, 2}},
        {{0, 0, 0}, {2, 1, 1}, 90, {0.5f, 0.5f}, {0, 0}, {1, 2}},
        {{1, 1, 0}, {1, 1, 1}, 0, {0, 0}, {1.5f, 1.5f}, {1, 1}},
        {{0, 0, 0}, {-1, 1, 1}, 0, {0, 0}, {-0.5f, 0.5f}, {1, 1}},
        {{0, 0, 0}, {1, 1, 1}, 45, {0.5f, 0.5f}, {0, 0}, {1.41421f, 1.41421f}},
    };
    for (const Case& c : cases) {
        Sprite* s = Solid(kRed);
        s->pivot = c.pivot;
        auto* r = AddSprite("S", s, c.position);
        r->transform()->localScale = c.scale;
        r->transform()->localRotation = c.rotation;
        Bounds b = r->bounds();
        EXPECT_NEAR(b.center.x, c.center.x, 1e-4f);
        EXPECT_NEAR(b.center.y, c.center.y, 1e-4f);
        EXPECT_NEAR(b.size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(b.size.y, c.size.y, 1e-4f);
    }
}

TEST_F(SpriteRendererTest, ChangedPixelsShowInTheNextFrame) {
    AddCamera();
    auto t = std::make_unique<Texture2D>(4, 4);
    t->Fill(kRed);
    // Taken before the move, which empties t. The sprite's side owns the texture from then on, and
    // this pointer just borrows it.
    Texture2D* raw = t.get();
    AddSprite("Changing", Sprite::Create(std::move(t), 4), {});
    // This frame draws the red pixels first, so the second one proves that a later Fill reaches a
    // texture already on the screen.
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(360, 640), kRed));
    raw->Fill(kGreen);
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(360, 640), kGreen));
}
