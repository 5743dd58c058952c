// Buttons pressed through the input queue and the real frame loop, as a
// player's taps reach them.
#include "runtime/core/Fields.h"
#include "runtime/core/SceneLoader.h"
#include "tests/ui/UIFixture.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/EventTrigger.h"

namespace {
// Taps a button through queued finger events and checks when it counts as clicked, how it looks
// while pressed, and how handlers are called. The fixture builds a canvas with one button and
// counts its clicks; a test queues a finger event, runs a frame so it is handled, then reads the
// result. The probe component stands in for game code: it adds up the touches it sees in Update
// and offers handlers that scene data can call. Most positions are screen points, with the
// button's centre at (360, 640).
struct ClickProbe : Component {
    COMPONENT(ClickProbe)
public:
    int clicks = 0;
    int touchesSeenInUpdate = 0;
    std::vector<std::string> calls;
    void Update() override { touchesSeenInUpdate += Input::touchCount(); }
    void OnClicked() { ++clicks; }
    void Record(std::string what) { calls.push_back(what); }
    // Scene data names its handlers as text, so a method can be wired there only under the name
    // registered here. These names must match the "method" entries in the JSON used further down.
    void Describe(Fields& f) override {
        f.Method("OnClicked", &ClickProbe::OnClicked);
        f.Method("Record", &ClickProbe::Record);
    }
};
REGISTER_COMPONENT(ClickProbe)

class ButtonTest : public UIFixture {
protected:
    // The base fixture comes first, then a camera, then the canvas and its button. The counting
    // listener is added here, so it comes before any listener a test adds.
    void SetUp() override {
        UIFixture::SetUp();
        AddCamera();
        button = AddButton("Play", AddCanvas(), {200, 100});   // x 260..460, y 590..690
        button->onClick.AddListener([this] { ++clicks; });
    }
    Button* button = nullptr;
    int clicks = 0;
};

// One tap: where the finger goes down and comes up, whether the button is interactable, and how
// many clicks must result.
struct TapCase {
    const char* what;
    bool interactable;
    Vector2 down, up;
    int clicks;
};
}  // namespace

TEST_F(ButtonTest, ClickNeedsDownAndUpOnTheSameInteractableButton) {
    const TapCase cases[] = {
        {"tap on the button", true, {360, 640}, {360, 640}, 1},
        {"tap near its edge", true, {262, 592}, {458, 688}, 1},
        {"not interactable", false, {360, 640}, {360, 640}, 0},
        {"released outside", true, {360, 640}, {600, 640}, 0},
        {"pressed outside, released on it", true, {600, 640}, {360, 640}, 0},
    };
    for (const TapCase& c : cases) {
        // The listener's counter keeps adding up, so it is reset to make each case's expected
        // number stand alone.
        clicks = 0;
        button->interactable = c.interactable;
        Tap(c.down, c.up);
        // One more frame, so a click that arrived late would also be counted.
        Frames(1);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(ButtonTest, TheGameStillSeesTheTouchesTheUIUsed) {
    auto* probe = GameObject::Create("Game")->AddComponent<ClickProbe>();
    Tap({360, 640}, {360, 640});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe->touchesSeenInUpdate, 2) << "began in one frame, ended in the next";
}

TEST_F(ButtonTest, EveryFingerCanClickAndTheMouseIsFingerZero) {
    Tap({360, 640}, {360, 640}, 3);
    EXPECT_EQ(clicks, 1);
    Input::QueueFingerDown(0, {360, 640});
    Input::QueueFingerDown(1, {360, 640});
    Frames(1);
    Input::QueueFingerUp(1, {360, 640});
    Input::QueueFingerUp(0, {360, 640});
    Frames(1);
    // One click from finger 3, then one each from fingers 0 and 1, which hold the same button
    // together and are released in the order they did not press.
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, ACancelledTouchDoesNotClick) {
    Input::QueueFingerDown(2, {360, 640});
    Frames(1);
    // A cancel ends the touch with no release on the button, so the press must be dropped as well
    // as the click.
    Input::QueueFingerCancel(2);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ButtonTest, PressShowsInTintAndScaleUntilRelease) {
    auto* image = button->GetComponent<Image>();
    auto* rt = button->GetComponent<RectTransform>();
    Input::QueueFingerDown(0, {360, 640});
    Frames(1);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->tint, button->pressedColor);
    // The button's image is white, so multiplying it by the tint leaves exactly the pressed colour
    // on screen.
    EXPECT_TRUE(Near(ScreenPixel(360, 640), button->pressedColor));
    // Compared with the button's own pressedScale, so the test holds whatever the default scale
    // is.
    EXPECT_FLOAT_EQ(rt->GetScreenRect().size.x, 200 * button->pressedScale);
    Input::QueueFingerUp(0, {360, 640});
    Frames(1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(Near(ScreenPixel(360, 640), Color::white()));
    EXPECT_FLOAT_EQ(rt->GetScreenRect().size.x, 200);
    button->interactable = false;
    Frames(1);
    EXPECT_EQ(image->tint, button->disabledColor);
}

TEST_F(ButtonTest, AGroupThatIsNotInteractableStopsItsButtons) {
    // The group sits on the canvas, above the button. The button's own interactable flag stays
    // true, so only the group can be what stops the click.
    auto* group = GameObject::Find("Canvas")->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({360, 640}, {360, 640});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Tap({360, 640}, {360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AHiddenButtonTakesNoClick) {
    button->gameObject()->SetActive(false);
    Tap({360, 640}, {360, 640});
    button->gameObject()->SetActive(true);
    // Second case: the button is visible when pressed and hidden before the release, which must
    // not count as a click either.
    Input::QueueFingerDown(0, {360, 640});
    Frames(1);
    button->gameObject()->SetActive(false);
    Input::QueueFingerUp(0, {360, 640});
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ATouchOnATextInsideTheButtonPressesTheButton) {
    // The label is a child drawn over the button's centre, so the touch meets it first and has to
    // be passed up to the button.
    auto* label = AddImage("Label", button, {100, 40});
    label->color = {0, 0, 0, 1};
    Tap({360, 640}, {360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OnClickWiredInSceneDataCallsTheNamedHandler) {
    // SetUp has already made a Canvas with a Play button, the same names the scene below uses.
    // Clearing the world lets Find reach the loaded objects; the fixture's button pointer must not
    // be used after this.
    World::DestroyEverything();
    Json scene = Json::parse(R"({"objects": [
        {"name": "Menu", "components": [{"type": "ClickProbe"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 2}}], "children": [
            {"name": "Play", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [300, 120], "anchoredPosition": [0, -200]}},
                {"type": "Image", "fields": {"color": "#3366FF"}},
                {"type": "Button", "fields": {"pressedScale": 1, "onClick": [
                    {"target": "@Menu:ClickProbe", "method": "OnClicked"},
                    {"target": "@Menu:ClickProbe", "method": "Record", "args": ["play"]}]}}]}]}]})");
    SceneLoader::LoadSceneJson(scene, "ButtonTest.json");
    auto* probe = GameObject::Find("Menu")->GetComponent<ClickProbe>();
    auto* play = GameObject::Find("Canvas/Play")->GetComponent<Button>();
    // The scene data sets no targetGraphic, so the button has to pick up the Image on its own
    // object.
    EXPECT_EQ(play->targetGraphic.get(), play->GetComponent<Image>());
    EXPECT_EQ(play->onClick.GetPersistentEventCount(), 2);
    // The button is anchored 200 below the centre: 640 - 200 = 440.
    Tap({360, 440}, {360, 440});
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"play"});
}

TEST_F(ButtonTest, EventTriggerReportsDownUpAndClickInOrder) {
    // Placed 300 above the centre, so it covers x 310 to 410 and y 890 to 990, clear of the
    // fixture's button.
    auto* trigger = AddImage("Tray", AddCanvas("Top", 1), {100, 100}, {0, 300})->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->onPointerDown.AddListener([&] { seen.push_back("down"); });
    trigger->onPointerUp.AddListener([&] { seen.push_back("up"); });
    trigger->onPointerClick.AddListener([&] { seen.push_back("click"); });
    Input::QueueFingerDown(0, {360, 940});
    Frames(1);
    EXPECT_EQ(EventSystem::PressedObject(0), trigger->gameObject());
    // Still inside the tray, so the small drag does not cost the click.
    Input::QueueFingerMove(0, {380, 930});
    Frames(1);
    Input::QueueFingerUp(0, {380, 930});
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(EventSystem::PressedObject(0), nullptr);
}

TEST_F(ButtonTest, AClickHandlerMayDestroyTheButton) {
    // Runs after the counting listener, while the button's own onClick is still being called, so
    // the event has to cope with its owner being destroyed under it.
    button->onClick.AddListener([this] { Destroy(button->gameObject()); });
    Tap({360, 640}, {360, 640});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GameObject::Find("Canvas/Play"), nullptr);
}
