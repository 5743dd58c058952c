// Which UI element a touch lands on: the top canvas first, then the element
// drawn last; elements that take no touches let them through.
#include "tests/ui/UIFixture.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/GraphicRaycaster.h"

namespace {
// Elements are stacked over the screen centre and the raycaster is asked which one a point hits.
// Raycast gives the front element or null, and RaycastAll lists the hits from front to back. Both
// answer from the current tree without a frame being run; only the finger test runs one, since
// queued touches have to be processed first.
class RaycastTest : public UIFixture {};
constexpr Vector2 kCentre{360, 640};
}

TEST_F(RaycastTest, TheCanvasWithTheHighestSortingOrderIsHitFirst) {
    Canvas* low = AddCanvas("Low", 0);
    Canvas* high = AddCanvas("High", 5);
    Image* under = AddImage("Under", high, {400, 400});
    Image* over = AddImage("Over", low, {400, 400});
    EXPECT_EQ(GraphicRaycaster::Raycast(kCentre), under) << "created later, but its canvas is on top";
    EXPECT_EQ(GraphicRaycaster::RaycastAll(kCentre), (std::vector<Graphic*>{under, over}));
    low->sortingOrder = 9;
    EXPECT_EQ(GraphicRaycaster::Raycast(kCentre), over);
}

// Drawing goes depth first, a parent before its children and siblings by index: Panel, Child,
// First. With First moved to index 0 the order becomes First, Panel, Child.
TEST_F(RaycastTest, InACanvasTheLastDrawnElementIsHitFirst) {
    Canvas* canvas = AddCanvas();
    Image* parent = AddImage("Panel", canvas, {600, 600});
    Image* first = AddImage("First", canvas, {100, 100});
    Image* child = AddImage("Child", parent, {50, 50});
    EXPECT_EQ(GraphicRaycaster::Raycast(kCentre), first) << "a later sibling of the panel covers its child";
    first->transform()->SetSiblingIndex(0);
    EXPECT_EQ(GraphicRaycaster::Raycast(kCentre), child);
    // x 560 is inside the panel's 60..660 but beyond both smaller images.
    EXPECT_EQ(GraphicRaycaster::Raycast({360 + 200, 640}), parent);
    EXPECT_EQ(GraphicRaycaster::Raycast({20, 20}), nullptr);
}

TEST_F(RaycastTest, ElementsThatTakeNoTouchesLetThemThrough) {
    Canvas* canvas = AddCanvas();
    Image* back = AddImage("Back", canvas, {400, 400});
    Image* front = AddImage("Front", canvas, {400, 400});
    // Each case turns off touches in a different way, through a lambda that captures nothing and
    // so fits a plain function pointer.
    struct Case { const char* what; void (*set)(Image*); };
    const Case cases[] = {
        {"raycastTarget off", [](Image* i) { i->raycastTarget = false; }},
        {"component disabled", [](Image* i) { i->SetEnabled(false); }},
        {"object inactive", [](Image* i) { i->gameObject()->SetActive(false); }},
        {"group blocks no raycasts",
         [](Image* i) { i->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
    };
    for (const Case& c : cases) {
        Image* img = AddImage("Cover", canvas, {400, 400});
        // The cover must be hit before the setting is changed, or the check after it would prove
        // nothing.
        ASSERT_EQ(GraphicRaycaster::Raycast(kCentre), img);
        c.set(img);
        EXPECT_EQ(GraphicRaycaster::Raycast(kCentre), front) << c.what;
        // Removed at once, so that the next case starts again with Front on top.
        DestroyImmediate(img->gameObject());
    }
    EXPECT_EQ(GraphicRaycaster::RaycastAll(kCentre).back(), back);
}

TEST_F(RaycastTest, ADisabledCanvasTakesNoTouches) {
    Canvas* canvas = AddCanvas();
    AddImage("Img", canvas, {400, 400});
    canvas->SetEnabled(false);
    EXPECT_EQ(GraphicRaycaster::Raycast(kCentre), nullptr);
}

TEST_F(RaycastTest, ATurnedElementIsHitOnlyInsideItsTurnedRectangle) {
    Image* bar = AddImage("Bar", AddCanvas(), {400, 20});
    // Turned, the bar covers x 350..370 and y 440..840. The point (500, 640) would hit it only
    // unturned.
    bar->transform()->localRotation = 90;
    EXPECT_EQ(GraphicRaycaster::Raycast({360, 800}), bar);
    EXPECT_EQ(GraphicRaycaster::Raycast({500, 640}), nullptr);
}

TEST_F(RaycastTest, PointerOverUIIsKnownForEachFinger) {
    AddImage("Img", AddCanvas(), {100, 100});
    Input::QueueFingerDown(0, kCentre);
    Input::QueueFingerDown(1, {20, 20});
    Frames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
    // Finger 7 never went down, and an unknown finger counts as not over the UI.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));
}
