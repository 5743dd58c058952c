// Where a UI rectangle lands on the screen for its anchors, pivot, offset,
// size, scale and turn, and how a canvas scales to screens of other shapes.
#include "tests/ui/UIFixture.h"

namespace {
// Rectangles are set up through anchors, pivot, offset and size, and their screen bounds are
// compared with values worked out by hand. Screen y grows upwards from the bottom-left corner. No
// frame is run here: bounds are read straight after a field, a parent's scale or the screen size
// changes, so a layout that waited for the next frame would fail these tests.
class RectTransformTest : public UIFixture {};

struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 min, max;   // expected on the 720 x 1280 screen
};

// Compares the upright bounds to a thousandth of a pixel; for a turned element these are the
// bounds after turning.
void ExpectRect(const RectTransform* rt, Vector2 min, Vector2 max, const char* what) {
    Bounds r = rt->GetScreenRect();
    EXPECT_NEAR(r.min().x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min().y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.max().x, max.x, 1e-3f) << what;
    EXPECT_NEAR(r.max().y, max.y, 1e-3f) << what;
}
}  // namespace

TEST_F(RectTransformTest, AnchorsPivotOffsetAndSizePlaceTheRectangle) {
    // A side is the anchor span plus sizeDelta, and the pivot lands at the anchor point plus the
    // offset. With margins: 720 - 20 = 700 wide, so x 10..710. The bottom bar: a span of 0 plus
    // 200 is 200 high, standing on its pivot at y 30.
    const LayoutCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {310, 615}, {410, 665}},
        {"moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {20, -40}, {100, 50}, {330, 575}, {430, 625}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {10, 10}, {710, 1270}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {610, 1220}, {710, 1270}},
        {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 200}, {0, 30}, {720, 230}},
        {"pivot at bottom-left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {360, 640}, {460, 690}},
        {"left half", {0, 0}, {.5f, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0}, {360, 1280}},
    };
    Canvas* canvas = AddCanvas();
    for (const LayoutCase& c : cases) {
        RectTransform* rt = AddRect(c.what, canvas, c.sizeDelta);
        rt->anchorMin = c.anchorMin, rt->anchorMax = c.anchorMax, rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        ExpectRect(rt, c.min, c.max, c.what);
    }
}

TEST_F(RectTransformTest, ChildrenLayOutInsideTheirParent) {
    RectTransform* panel = AddRect("Panel", AddCanvas(), {400, 200}, {0, 100});   // x 160..560, y 640..840
    RectTransform* child = AddRect("Child", panel, {-40, 0});
    // Anchored to the panel's top edge: 400 - 40 = 360 wide, so x 180..540, and the top pivot
    // hangs the 50-pixel height down from y 840.
    child->anchorMin = {0, 1}, child->anchorMax = {1, 1}, child->pivot = {.5f, 1};
    child->sizeDelta = {-40, 50};
    ExpectRect(child, {180, 790}, {560 - 20, 840}, "top strip of the panel");
    // An object without a RectTransform in between passes its parent's rectangle on.
    GameObject* plain = GameObject::Create("Plain", panel->transform());
    RectTransform* deep = AddRect("Deep", plain->transform(), {10, 10});
    deep->anchorMin = {0, 0}, deep->anchorMax = {0, 0}, deep->pivot = {0, 0};
    ExpectRect(deep, {160, 640}, {170, 650}, "through a plain object");
}

TEST_F(RectTransformTest, ScaleAndTurnApplyAboutThePivotDownTheTree) {
    RectTransform* panel = AddRect("Panel", AddCanvas(), {200, 100});
    panel->transform()->localScale = {2, 2, 1};
    ExpectRect(panel, {160, 540}, {560, 740}, "scaled about its centre");
    // The parent's scale doubles both offset and size: the centre is at 360 + 2 * 50 = 460, and
    // the width is 40.
    RectTransform* child = AddRect("Child", panel, {20, 10}, {50, 0});
    ExpectRect(child, {440, 630}, {480, 650}, "the parent's scale carries down");
    panel->transform()->localScale = {1, 1, 1};
    panel->transform()->localRotation = 90;
    ExpectRect(panel, {310, 540}, {410, 740}, "turned upright");
    // The quarter turn is counter-clockwise, so the child's offset (50, 0) becomes (0, 50) and its
    // centre moves to y 690.
    EXPECT_NEAR(child->GetScreenCenter().x, 360, 1e-3f);
    EXPECT_NEAR(child->GetScreenCenter().y, 690, 1e-3f) << "turned with its parent";
    EXPECT_TRUE(child->ContainsScreenPoint({360, 690}));
    // This is where the child's centre was before the turn.
    EXPECT_FALSE(child->ContainsScreenPoint({410, 640}));
}

TEST_F(RectTransformTest, SetScreenPositionMovesThePivotThere) {
    RectTransform* panel = AddRect("Panel", AddCanvas(), {200, 200}, {100, 0});
    panel->transform()->localScale = {2, 2, 1};
    RectTransform* child = AddRect("Child", panel, {10, 10});
    child->anchorMin = child->anchorMax = {0, 0};
    // The call has to undo the parent's scale and the corner anchor. The scaled panel's
    // bottom-left corner is at (260, 440), so reaching (100, 200) takes an offset of (-80, -120)
    // in the panel's own units.
    child->SetScreenPosition({100, 200});
    EXPECT_NEAR(child->GetScreenPosition().x, 100, 1e-3f);
    EXPECT_NEAR(child->GetScreenPosition().y, 200, 1e-3f);
}

TEST_F(RectTransformTest, TheCanvasScalesSoTheReferenceRectangleFits) {
    struct Case { int w, h; float scale; Vector2 canvasSize; };
    // The scale is the smaller of width / 720 and height / 1280, and the canvas size is the screen
    // divided by it. For 1080 x 1280 that is min(1.5, 1) = 1, so the extra width goes to the
    // canvas.
    const Case cases[] = {
        {720, 1280, 1, {720, 1280}},
        {1440, 2560, 2, {720, 1280}},
        {360, 640, 0.5f, {720, 1280}},
        {1080, 1280, 1, {1080, 1280}},   // a wider screen: the canvas widens
        {720, 1920, 1, {720, 1920}},     // a taller one: it grows taller
    };
    // One canvas serves all the cases, so it must follow each new screen size.
    Canvas* canvas = AddCanvas();
    RectTransform* full = AddRect("Full", canvas, {0, 0});
    full->anchorMin = {0, 0}, full->anchorMax = {1, 1};
    RectTransform* fixed = AddRect("Fixed", canvas, {100, 100});
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(canvas->canvasSize(), c.canvasSize);
        ExpectRect(full, {0, 0}, {(float)c.w, (float)c.h}, "stretched fills the screen");
        // A fixed size is in canvas units: 100 becomes 200 pixels at scale 2.
        EXPECT_NEAR(fixed->GetScreenRect().size.x, 100 * c.scale, 1e-3f);
    }
}

TEST_F(RectTransformTest, SettingsLoadFromSceneData) {
    RectTransform* rt = AddRect("R", AddCanvas(), {1, 1});
    // LoadFields returns the names nothing read, so an empty result means each key was recognised.
    EXPECT_TRUE(LoadFields(rt, R"({"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 1],
                                   "anchoredPosition": [5, 6], "sizeDelta": [-10, 80]})").empty());
    EXPECT_EQ(rt->anchorMin, Vector2(0, 0.5f));
    EXPECT_EQ(rt->sizeDelta, Vector2(-10, 80));
}
