// The review, five-star and contact dialogs and what each answer leaves behind.
#include "../screens/ScreensTest.h"

#include "runtime/core/GameObject.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedDialogs.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "services/RateManager.h"
#include "services/Util.h"
#include "runtime/ui/Image.h"

namespace {
constexpr const char* kStore = "https://play.google.com/store/apps/details?id=com.blockpuzzle.game";

// The newest dialog, whether or not it has been answered. At least one must have been shown, since
// back() on an empty list is undefined.
nlohmann::json LastDialog() { return Platform::dialogs().CallsAsJson().back(); }
nlohmann::json Urls() { return Platform::urls().CallsAsJson(); }
}  // namespace

using RateDialogs = ScreensTest;

// One row per way to leave the dialog. The button is an index into {"Close", "Yes"}, the name
// becomes the test's suffix, and an empty logLine means that no log line is checked.
struct ReviewAnswer {
    const char* name;
    int button;   // -1: dismissed
    int isRatedAfter;
    const char* logLine;
    bool opensStore;
};

class ReviewDialog : public ScreensTest, public ::testing::WithParamInterface<ReviewAnswer> {};

TEST_P(ReviewDialog, TheAnswerDecidesIsRated) {
    const ReviewAnswer& a = GetParam();
    Launch();
    Frames(1);
    // A start value that no answer writes: "Close" leaves 99 and "Yes" leaves 1. A 5 at the end
    // therefore proves that dismissing did not touch the preference.
    PlayerPrefs::SetInt("isRated", 5);
    RateManager::instance->ShowDoYouLikeGamePopup();
    EXPECT_EQ(LastDialog(), nlohmann::json({{"title", "Dear Friend!"},
                                            {"message", "Could you leave us a nice review? Thank you very much!"},
                                            {"buttons", {"Close", "Yes"}},
                                            {"answer", nullptr}}));
    // The result is asserted because the checks below mean nothing if there was no open dialog to
    // take the answer.
    ASSERT_TRUE(a.button < 0 ? Platform::scriptedDialogs()->Dismiss() : Platform::scriptedDialogs()->Answer(a.button));
    EXPECT_EQ(PlayerPrefs::GetInt("isRated"), a.isRatedAfter);
    // Tests the first character, which is the terminating zero for "".
    if (*a.logLine) {
        EXPECT_TRUE(Debug::HasLine(a.logLine));
    }
    EXPECT_EQ(Urls(), a.opensStore ? nlohmann::json({kStore}) : nlohmann::json::array());
    EXPECT_EQ(Platform::scriptedDialogs()->OpenCount(), 0) << "no dialog leads on to another";
}

// The prefix is left empty, so the tests read TheAnswerDecidesIsRated/Close, /Yes and /Dismissed.
// The names must be unique and hold only characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(, ReviewDialog,
                         ::testing::Values(ReviewAnswer{"Close", 0, 99, "action 1 action callback", false},
                                           ReviewAnswer{"Yes", 1, 1, "", true},
                                           ReviewAnswer{"Dismissed", -1, 5, "dismiss listener", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The menus' buttons ask whatever the numbers say: a rated player with a low score on a first game.
TEST_F(RateDialogs, EveryRateButtonOpensTheReviewDialog) {
    Launch();
    Frames(1);
    PlayerPrefs::SetInt("isRated", 1);
    PlayerPrefs::SetInt("playTimes", 1);
    Object("GUI/MainMenuGUI")->SetActive(true);
    Click("GUI/MainMenuGUI/Row/RateButton");
    ASSERT_EQ(ReviewDialogs(), 1);
    // The first dialog is closed before the next button is pressed. ReviewDialogs() still counts
    // it, which is why the second check expects 2.
    Platform::scriptedDialogs()->Dismiss();
    Object("GUI/MainMenuGUI")->SetActive(false);
    Object("GUI/GameOverGUI")->SetActive(true);
    Frames(5);
    Click("GUI/GameOverGUI/Panel/RateButton");
    EXPECT_EQ(ReviewDialogs(), 2);
    EXPECT_FALSE(Object("GUI/GameOverGUI/Panel/RateButton/Reminder")->GetComponent<Image>()->enabled())
        << "the reminder goes once pressed";
}

// Three answers that open two addresses: "Ok" on the five-star dialog opens the store, "Ok" on the
// contact dialog opens the mail composer, and "Close" on the contact dialog opens nothing. The
// exact list at the end also fixes their order.
TEST_F(RateDialogs, TheFiveStarAndContactDialogsOpenTheStoreAndTheMailComposer) {
    Launch();
    Frames(1);
    RateManager::instance->ShowPleaseRateUsPopup();
    EXPECT_EQ(LastDialog()["title"], "Great!");
    EXPECT_EQ(LastDialog()["message"], "Please support us with five stars and a helpful review");
    EXPECT_EQ(LastDialog()["buttons"], nlohmann::json({"Ok"}));
    Platform::scriptedDialogs()->Answer(0);

    RateManager::instance->ShowContactUsPopup();
    EXPECT_EQ(LastDialog()["title"], "We're sad");
    EXPECT_EQ(LastDialog()["message"], "Please send us an email to: support@blockpuzzle.example");
    EXPECT_EQ(LastDialog()["buttons"], nlohmann::json({"Ok", "Close"}));
    Platform::scriptedDialogs()->Answer(0);
    RateManager::instance->ShowContactUsPopup();
    Platform::scriptedDialogs()->Answer(1);

    EXPECT_EQ(Urls(), nlohmann::json({kStore, "mailto:support@blockpuzzle.example"}));
    // Comes from "Close", which is button 1 here. The number in the text is not the button's
    // index: the review dialog logs the same line for its button 0.
    EXPECT_TRUE(Debug::HasLine("action 1 action callback"));
    EXPECT_FALSE(PlayerPrefs::HasKey("isRated")) << "neither dialog rates the game";
}

// Runs without Launch, so a notice needs no game scene. It is shown twice because an answer and a
// dismissal take different callbacks, and a dialog can end only once.
TEST_F(RateDialogs, ANoticeHasOneOkButton) {
    Util::ShowPopUp("Saved", "Your picture is in the data folder");
    EXPECT_EQ(LastDialog()["buttons"], nlohmann::json({"Ok"}));
    Platform::scriptedDialogs()->Answer(0);
    EXPECT_TRUE(Debug::HasLine("Ok action callback"));
    Util::ShowPopUp("Saved", "again");
    Platform::scriptedDialogs()->Dismiss();
    EXPECT_TRUE(Debug::HasLine("dismiss listener"));
}

// A rating stops the offer at later game overs; a "Close" lets it come back.
class AnswerAtGameOver : public ScreensTest, public ::testing::WithParamInterface<int> {
protected:
    // Can be called again in the same run: it sets the score anew and gives the coroutine 300
    // frames to get through the game over.
    void EndAGameOf900() {
        ScoreHandler::instance->score = 900;
        TavrinGameManager* manager = TavrinGameManager::instance;
        manager->StartCoroutine(manager->GameOver(0));
        Frames(300);
    }
};

TEST_P(AnswerAtGameOver, DecidesTheNextGameOver) {
    const int button = GetParam();
    Launch();
    Frames(1);
    // Set before the first game over so that the review is offered there. The test depends on that
    // offer, and the assertion on OpenCount stops it if none came.
    PlayerPrefs::SetInt("playTimes", 9);
    EndAGameOf900();
    ASSERT_EQ(Platform::scriptedDialogs()->OpenCount(), 1);
    ASSERT_TRUE(Platform::scriptedDialogs()->Answer(button));
    EndAGameOf900();
    const bool rated = button == 1;
    EXPECT_EQ(Platform::scriptedDialogs()->OpenCount(), rated ? 0 : 1);
    // Counts both game overs together. The first gives none, as the "Close" case with its total of
    // 0 shows, so the 1 after "Yes" belongs to the second, where the interstitial takes the place
    // of the offer.
    EXPECT_EQ(Interstitials(), rated ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, AnswerAtGameOver, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param ? "Yes" : "Close"); });
