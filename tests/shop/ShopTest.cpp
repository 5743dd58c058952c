// The item shop in the real game scene, opened from the main menu and played
// with the finger (the mouse is finger 0): scrolling, momentum, the glide to
// the centre, buying and choosing items, and what the preferences keep.
#include <gtest/gtest.h>

#include <cmath>

#include "../screens/ScreensTest.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "input/InputHandler.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"
#include "screens/GUIManager.h"
#include "shop/ScrollHandler.h"
#include "shop/ShopCamera.h"
#include "shop/ShopGUI.h"
#include "shop/ShopHandler.h"
#include "shop/ShopItem.h"
#include "runtime/ui/Text.h"

namespace {
constexpr float kStripY = 640;   // the strip runs across the middle of the screen

class Shop : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
    }

    // The game as it starts, with items renamed before their first frame.
    void Start(std::vector<std::pair<std::string, std::string>> renames = {}) {
        Launch();
        // Done between Launch and the first frames, so the items already carry their new names
        // when the shop matches them with the preferences.
        for (auto& [from, to] : renames) Object("Shop/Items/" + from)->name = to;
        Frames(2);
    }
    // Imitates quitting and starting again. The preferences are saved first, since they are all
    // that should carry over. Coroutines are stopped before their objects are destroyed, so that
    // none resumes on a dead one. The scene comes back with its own names, so renames have to be
    // passed in again.
    void Restart(std::vector<std::pair<std::string, std::string>> renames = {}) {
        PlayerPrefs::Save();
        RoutineScheduler::StopAll();
        World::DestroyEverything();
        SceneManager::Reset();
        Input::Reset();
        Start(renames);
    }
    // Goes through the menu's own button, so the shop is entered the way a player enters it. The
    // frame after the click lets the opening take effect before the check.
    void OpenFromMainMenu() {
        GUIManager::instance->ShowMainMenuGUI();
        Frames(1);
        Click("GUI/MainMenuGUI/Row/ShopButton");
        Frames(1);
        ASSERT_TRUE(handler().IsOpen());
    }

    static ShopHandler& handler() { return *ShopHandler::instance; }
    static ScrollHandler& scroll() { return *ScrollHandler::instance; }
    static const std::vector<Ref<ShopItem>>& items() { return handler().shopItems; }
    // Finds an item by its present name, so a renamed item must be asked for by its new one.
    static ShopItem* Item(const std::string& name) { return Object("Shop/Items/" + name)->GetComponent<ShopItem>(); }
    // The world distance between the first two items. The spacing depends on the sprites' widths,
    // so this is the step for the whole strip only as long as the widths are alike.
    static float Pitch() { return items()[1]->transform()->position().x - items()[0]->transform()->position().x; }
    static bool Shown(const std::string& path) { return IsActive("GUI/ShopGUI/" + path); }

    // A slow drag along the strip (4 pixels a frame, too little to leave momentum),
    // then the strip comes to rest.
    static void Drag(float pixels, int finger = 0) {
        float x = 360;
        Input::QueueFingerDown(finger, {x, kStripY});
        Frames(1);
        // Rounded up so that no step exceeds 4 pixels: 160 pixels take 40 steps of 4, and 150 take
        // 38 of about 3.95. Each position is worked out from the whole distance, so the last step
        // lands exactly on the end and the lift adds no movement.
        int steps = (int)std::ceil(std::abs(pixels) / 4);
        for (int i = 1; i <= steps; ++i) {
            Input::QueueFingerMove(finger, {x + pixels * i / steps, kStripY});
            Frames(1);
        }
        Input::QueueFingerUp(finger, {x + pixels, kStripY});
        Frames(120);
    }
    // Brings the item at `index` to the centre, from the first item at rest.
    static void ScrollTo(int index) {
        // Takes 50 pixels of drag as one world unit of strip. The distance is negative because
        // dragging left brings later items to the centre. The glide takes up a small remainder,
        // and the assertion catches a drag that ended nearer to a neighbour.
        Drag(-index * Pitch() * 50);
        ASSERT_EQ(handler().selectedItem.get(), items()[index].get());
    }
    // A press whose last frame moves `lastMove` pixels; the finger then lifts.
    static void Flick(float lastMove) {
        // No frame runs after the lift is queued, so the caller can read the scroll power before
        // it begins to decay and then step through it frame by frame.
        Input::QueueFingerDown(0, {360, kStripY});
        Frames(1);
        Input::QueueFingerMove(0, {360 + lastMove, kStripY});
        Frames(1);
        Input::QueueFingerUp(0, {360 + lastMove, kStripY});
    }
    static float DistanceFromCentre(ShopItem* item) { return std::abs(item->transform()->position().x - handler().centerScreen.x); }
};
}

TEST_F(Shop, FreshPreferencesUnlockOnlyTheDefaultItemsAndChooseTheFirstChild) {
    Start();
    ASSERT_GE(items().size(), 8u);
    int defaults = 0;
    for (auto& item : items()) {
        SCOPED_TRACE(item->name());
        EXPECT_EQ(item->unlocked, item->unlockedByDefault);
        defaults += item->unlockedByDefault;
    }
    // Both kinds must occur, or the comparison in the loop would have tested only the locked or
    // only the unlocked side.
    EXPECT_GT(defaults, 0);
    EXPECT_LT(defaults, (int)items().size());
    EXPECT_EQ(handler().shopItemToUse->name(), "CLASSIC");
    EXPECT_EQ(handler().selectedItem->name(), "CLASSIC");
    EXPECT_FALSE(Input::multiTouchEnabled());
    // Laid out from the container, each item one unit after the previous one's sprite.
    for (size_t i = 1; i < items().size(); ++i) {
        auto& a = items()[i - 1];
        auto& b = items()[i];
        // The distance between centres is half of each sprite plus a gap of 1. Widths of 2 and 3
        // would give 1 + 1.5 + 1 = 3.5.
        EXPECT_NEAR(b->transform()->position().x - a->transform()->position().x,
                    a->sprite->bounds().size.x / 2 + b->sprite->bounds().size.x / 2 + 1.0f, 1e-4);
    }
}

TEST_F(Shop, TheChosenItemComesFromThePreferencesOrFallsBackToTheFirstChild) {
    const std::pair<const char*, const char*> cases[] = {{"FOREST", "FOREST"}, {"NO SUCH ITEM", "CLASSIC"}, {"Board", "CLASSIC"}};
    for (auto& [stored, chosen] : cases) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString("SHOPITEMTOUSE", stored);
        // Also serves as the first start: nothing has been launched yet in the first case, and in
        // the later ones the old world has to go before the new preference is read.
        Restart();
        EXPECT_EQ(handler().shopItemToUse->name(), chosen);
    }
}

TEST_F(Shop, APurchaseAppendsTheNameAndACommaTakesThePriceAndShowsPlay) {
    PlayerPrefs::SetInt("SPECIALPOINTS", 1000);
    Start();
    OpenFromMainMenu();
    // FOREST is expected at index 2. The position is chosen by index but the item is fetched by
    // name, and the check of the shown text further down confirms that they are the same item.
    ScrollTo(2);
    ShopItem* forest = Item("FOREST");
    ASSERT_FALSE(forest->unlocked);
    EXPECT_TRUE(Shown("UnlockButton"));
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_TRUE(Shown("SelectedItemPriceText"));
    EXPECT_TRUE(Shown("BottomSpecialPointImage"));
    EXPECT_EQ(ShopGUI::instance->selectedItemText->text, "FOREST");
    EXPECT_EQ(ShopGUI::instance->selectedItemPriceText->text, std::to_string(forest->price));

    Click("GUI/ShopGUI/UnlockButton");
    Frames(1);
    EXPECT_TRUE(forest->unlocked);
    // The comma ends each name and does not just separate two, so it is there after a single
    // purchase as well.
    EXPECT_EQ(PlayerPrefs::GetString("BOUGHTITEMS", ""), "FOREST,");
    EXPECT_EQ(PlayerPrefs::GetInt("SPECIALPOINTS", 0), 1000 - forest->price);
    // The label is compared along with the stored number, since a purchase has to update both.
    EXPECT_EQ(ShopGUI::instance->specialPointsText->text, std::to_string(1000 - forest->price));
    EXPECT_EQ(forest->sprite->color, Color::white());
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_FALSE(Shown("UnlockButton"));
    EXPECT_FALSE(Shown("SelectedItemPriceText"));
    EXPECT_FALSE(Shown("BottomSpecialPointImage"));

    Click("GUI/ShopGUI/PlayButton");
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetString("SHOPITEMTOUSE", ""), "FOREST");
    EXPECT_FALSE(handler().IsOpen());
    EXPECT_TRUE(IsActive("GUI/MainMenuGUI"));

    // At the next start it is still bought, and looks it.
    Restart();
    EXPECT_TRUE(Item("FOREST")->unlocked);
    EXPECT_EQ(Item("FOREST")->sprite->color, Color::white());
    EXPECT_EQ(handler().shopItemToUse->name(), "FOREST");
    // The counter-check: reading back one purchase must not unlock its neighbour.
    EXPECT_FALSE(Item("SUNSET")->unlocked);
}

TEST_F(Shop, AnItemWhoseNameIsPartOfAnotherBoughtNameIsStillRecorded) {
    PlayerPrefs::SetInt("SPECIALPOINTS", 5000);
    // "DarkRed," contains "Red,". A plain search of the record for the second name would find it
    // before it was ever bought, and the purchase would then not be written.
    const std::vector<std::pair<std::string, std::string>> renames = {{"FOREST", "DarkRed"}, {"SUNSET", "Red"}};
    Start(renames);
    OpenFromMainMenu();
    ScrollTo(2);
    Click("GUI/ShopGUI/UnlockButton");
    // One step further from where the strip rests, index 2 to index 3. ScrollTo would be wrong
    // here, as it measures from the first item.
    Drag(-Pitch() * 50);
    ASSERT_EQ(handler().selectedItem->name(), "Red");
    // Buying DarkRed must not have unlocked Red, and the second purchase needs an item that is
    // still locked.
    ASSERT_FALSE(handler().selectedItem->unlocked);
    Click("GUI/ShopGUI/UnlockButton");
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetString("BOUGHTITEMS", ""), "DarkRed,Red,");
    Restart(renames);
    EXPECT_TRUE(Object("Shop/Items/DarkRed")->GetComponent<ShopItem>()->unlocked);
    EXPECT_TRUE(Object("Shop/Items/Red")->GetComponent<ShopItem>()->unlocked);
}

TEST_F(Shop, TooFewPointsBuyNothing) {
    PlayerPrefs::SetInt("SPECIALPOINTS", 100);
    Start();
    OpenFromMainMenu();
    ScrollTo(2);
    // Guards the test itself: if the price fell to 100 or less, the purchase would succeed and the
    // checks below would fail for the wrong reason.
    ASSERT_GT(Item("FOREST")->price, 100);
    Click("GUI/ShopGUI/UnlockButton");
    Frames(1);
    EXPECT_FALSE(Item("FOREST")->unlocked);
    EXPECT_EQ(PlayerPrefs::GetString("BOUGHTITEMS", ""), "");
    EXPECT_EQ(ScoreHandler::instance->specialPoints, 100);
    EXPECT_TRUE(Shown("UnlockButton"));
}

TEST_F(Shop, AFlickDecaysByThreeAFrameThenTheNearestItemGlidesToTheCentreAtThreeTimesItsScale) {
    Start();
    OpenFromMainMenu();
    ScrollTo(3);
    Flick(20);
    // The power starts as the pixels of the last move, read here before another frame runs.
    EXPECT_EQ(scroll().scrollPower, 20);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        seen.push_back(scroll().scrollPower);
    }
    // Each frame takes off 3: 20, 17, 14, 11, 8, 5. The next value would be 2, but a rest that
    // small ends at 0 at once, and the glide can begin.
    EXPECT_EQ(seen, (std::vector<float>{17, 14, 11, 8, 5, 0}));
    Frames(120);
    ShopItem* nearest = handler().getNearestItem();
    EXPECT_EQ(handler().selectedItem.get(), nearest);
    EXPECT_LT(DistanceFromCentre(nearest), 0.01f);
    // Compared exactly, so the growth has to finish on three times the original scale and not
    // merely come close to it.
    EXPECT_EQ(nearest->transform()->localScale, nearest->originalScale * 3.0f);
    for (auto& item : items()) {
        if (item.get() == nearest) continue;
        EXPECT_EQ(item->transform()->localScale, item->originalScale) << item->name();
    }
}

TEST_F(Shop, TheEndsOfTheStripStopTheMomentumAtOnce) {
    struct Case {
        const char* what;
        bool atLastItem;
        float flick;   // outward, past the end
    };
    // The sign points past the end: a drag to the right, +20, pulls the strip beyond its first
    // item, and one to the left, -20, beyond its last.
    const Case cases[] = {{"first item", false, 20}, {"last item", true, -20}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new world with the first item at rest, which ScrollTo relies on.
        Restart();
        OpenFromMainMenu();
        if (c.atLastItem) ScrollTo((int)items().size() - 1);
        Flick(c.flick);
        Frames(1);
        // In the middle of the strip one frame would leave 17 of the 20. Here it must be 0
        // already, or the strip would run on past its end.
        EXPECT_EQ(scroll().scrollPower, 0);
        Frames(120);
        ShopItem* end = c.atLastItem ? items().back().get() : items().front().get();
        EXPECT_EQ(handler().selectedItem.get(), end);
        EXPECT_LT(DistanceFromCentre(end), 0.01f);
    }
}

TEST_F(Shop, ANewPressReturnsEveryItemToItsOwnScaleUntilTheStripRests) {
    Start();
    OpenFromMainMenu();
    ScrollTo(4);
    ShopItem* selected = handler().selectedItem;
    ASSERT_EQ(selected->transform()->localScale, selected->originalScale * 3.0f);
    // The finger is pressed and then held still. The press alone has to bring the scales back, and
    // they must stay down for all ten frames, since the strip does not rest while it is held.
    Input::QueueFingerDown(0, {360, kStripY});
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        for (auto& item : items()) EXPECT_EQ(item->transform()->localScale, item->originalScale) << item->name();
    }
    Input::QueueFingerUp(0, {360, kStripY});
    Frames(60);
    // Asks for the selected item afresh, as the choice is made again once the strip rests.
    EXPECT_EQ(handler().selectedItem->transform()->localScale, handler().selectedItem->originalScale * 3.0f);
}

TEST_F(Shop, WhileOpenTheBoardTakesNoTouchesAndBackReturnsToTheMainMenu) {
    Start();
    OpenFromMainMenu();
    EXPECT_TRUE(IsActive("GUI/ShopGUI"));
    EXPECT_TRUE(ShopCamera::instance->currentCamera->enabled());
    EXPECT_TRUE(scroll().enabled());
    Ref<Tetrimo> piece = PieceAt(1);
    Vector3 home = SpawnPoint(1)->transform()->position();
    // The piece's position as the screen sees it, so the press lands exactly where it would pick
    // the piece up if the board took touches.
    Vector2 press = ScreenOf(home);
    Input::QueueFingerDown(0, press);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 40 pixels upwards, 400 in all, which is far enough to be a real drag and
        // not a tap that moves nothing.
        Input::QueueFingerMove(0, press + Vector2(0, 40.0f * i));
        Frames(1);
    }
    EXPECT_EQ(piece->transform()->position(), home) << "the piece stays in its spawn point";
    Input::QueueFingerUp(0, press + Vector2(0, 400));
    Frames(30);
    // Checked again after the lift and 30 frames, so a late drop or a return glide would show too.
    EXPECT_EQ(PieceAt(1), piece.get());
    EXPECT_FALSE(Debug::HasLine("GAME CAN CONTINUE"));

    Click("GUI/ShopGUI/BackButton");
    Frames(1);
    EXPECT_FALSE(handler().IsOpen());
    EXPECT_FALSE(IsActive("GUI/ShopGUI"));
    EXPECT_FALSE(ShopCamera::instance->currentCamera->enabled());
    EXPECT_FALSE(scroll().enabled());
    EXPECT_TRUE(IsActive("GUI/MainMenuGUI"));
    // Leaving the shop has to give the board its input back. Without this the menu would lead into
    // a game that takes no touches.
    EXPECT_TRUE(InputHandler::instance->enabled());
}

TEST_F(Shop, ATouchScreenFingerScrollsTheStripAsTheMouseDoesAndASecondFingerIsIgnored) {
    Start();
    OpenFromMainMenu();
    const int touchFinger = 1;   // real touch fingers count from 1; the mouse is 0
    Input::QueueFingerDown(touchFinger, {360, kStripY});
    Frames(1);
    Input::QueueFingerDown(2, {100, kStripY});
    // The fingers pull opposite ways: 40 steps take the first from 360 to 200 and the second from
    // 100 to 420. If the second counted, it would drag the strip to the right, twice as fast.
    for (int i = 1; i <= 40; ++i) {
        Input::QueueFingerMove(touchFinger, {360 - 4.0f * i, kStripY});
        Input::QueueFingerMove(2, {100 + 8.0f * i, kStripY});
        Frames(1);
        ASSERT_EQ(Input::touchCount(), 1) << "multi-touch is off while the game runs";
    }
    Input::QueueFingerUp(2, {420, kStripY});
    Input::QueueFingerUp(touchFinger, {200, kStripY});
    Frames(120);
    EXPECT_EQ(handler().selectedItem.get(), handler().getNearestItem());
    // At 50 pixels a unit, 160 pixels are 3.2 units, enough for another item to be nearest to the
    // centre.
    EXPECT_NE(handler().selectedItem->name(), "CLASSIC") << "160 pixels to the left carry the strip on";
}

TEST_F(Shop, EscapeLeavesTheShopForTheMainMenu) {
    Start();
    OpenFromMainMenu();
    Input::QueueKey("escape");
    // The key is only queued, so frames have to run before it is read and the screens have
    // changed.
    Frames(2);
    EXPECT_FALSE(handler().IsOpen());
    EXPECT_FALSE(IsActive("GUI/ShopGUI"));
    EXPECT_TRUE(IsActive("GUI/MainMenuGUI"));
}

TEST_F(Shop, TheGameOverScreenOpensTheShopToo) {
    Start();
    GUIManager::instance->ShowGameOverGUI();
    Frames(1);
    Click("GUI/GameOverGUI/Panel/ShopButton");
    Frames(1);
    EXPECT_TRUE(handler().IsOpen());
    EXPECT_TRUE(IsActive("GUI/ShopGUI"));
    // The shop takes the place of the screen it was opened from, so the game-over screen must not
    // stay active under it.
    EXPECT_FALSE(IsActive("GUI/GameOverGUI"));
}
