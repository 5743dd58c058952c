// The score labels count toward their number one point at a time.
#include "ScreensTest.h"

#include "runtime/core/GameObject.h"
#include "score/HighscoreText.h"
#include "score/ScoreHandler.h"
#include "score/ScoreText.h"
#include "screens/InGameGUI.h"
#include "runtime/ui/Text.h"

namespace {
constexpr float kDelay = 0.05f;   // 3 frames
constexpr int kDelayFrames = 3;

// The frames, counted from now, at which the label's number changed, until it stops.
std::vector<int> StepFrames(const float& shown, int frames) {
    std::vector<int> steps;
    // The parameter is a reference to the label's live field, so each read in the loop sees the
    // number as that frame left it; a copy would never change.
    float last = shown;
    for (int f = 1; f <= frames; ++f) {
        // A fixed step of 1/60 s makes the delay a whole number of frames, so steps can be
        // compared by frame number.
        Engine::RunFrame(1.0 / 60);
        if (shown != last) steps.push_back(f);
        last = shown;
    }
    return steps;
}

// Distances between neighbouring steps: {1, 5, 9} gives {4, 4}. The index starts at 1, so a list
// of one step or none gives no gaps.
std::vector<int> Gaps(const std::vector<int>& steps) {
    std::vector<int> gaps;
    for (size_t i = 1; i < steps.size(); ++i) gaps.push_back(steps[i] - steps[i - 1]);
    return gaps;
}
}  // namespace

class ScoreLabels : public ScreensTest {
protected:
    ScoreText* Label() {
        Launch();
        Frames(2);
        ScoreText* label = InGameGUI::instance->scoreText;
        // The label exists only once the scene is up, so its delay can be set only after the
        // launch.
        label->incrementDelay = kDelay;
        return label;
    }
};

TEST_F(ScoreLabels, CountUpOneStepPerDelayPlusAFrameAndDownOneStepPerDelay) {
    ScoreText* label = Label();
    ScoreHandler::instance->score = 5;
    std::vector<int> up = StepFrames(label->scoreToShow, 60);
    EXPECT_EQ(up.size(), 5u);
    // Five steps have four gaps between them, each 3 + 1 = 4 frames long when counting up.
    EXPECT_EQ(Gaps(up), std::vector<int>(4, kDelayFrames + 1));
    EXPECT_EQ(label->text->text, "5") << "the scene gives the label no prefix";

    ScoreHandler::instance->score = 2;
    std::vector<int> down = StepFrames(label->scoreToShow, 60);
    EXPECT_EQ(down.size(), 3u);
    // From 5 down to 2 takes three steps with two gaps, each 3 frames without the extra one.
    EXPECT_EQ(Gaps(down), std::vector<int>(2, kDelayFrames));
    EXPECT_EQ(label->scoreToShow, 2.0f);
}

TEST_F(ScoreLabels, WithoutADelayJumpToTheScoreAtTheEndOfTheFrame) {
    ScoreText* label = Label();
    label->incrementDelay = 0;
    ScoreHandler::instance->score = 140;
    Frames(1);
    EXPECT_EQ(label->scoreToShow, 140.0f);
}

TEST_F(ScoreLabels, CountUpFromZeroAfterBeingHidden) {
    ScoreText* label = Label();
    ScoreHandler::instance->score = 3;
    // Puts the label at its target by hand, so the 0 after hiding is a real drop from 3 and not a
    // count that had barely begun.
    label->scoreToShow = 3;
    Frames(5);
    label->gameObject()->SetActive(false);
    EXPECT_EQ(label->scoreToShow, 0.0f);
    label->gameObject()->SetActive(true);
    // No frame runs between showing the label and this check, so the first step must be taken by
    // the activation itself.
    EXPECT_EQ(label->scoreToShow, 1.0f) << "the first step needs no wait";
    std::vector<int> up = StepFrames(label->scoreToShow, 40);
    EXPECT_EQ(up.size(), 2u) << "then 2 and 3";
    EXPECT_EQ(label->scoreToShow, 3.0f);
}

TEST_F(ScoreLabels, TheBestScoreAppearsAtOnceAndFollowsTheBestWhileShown) {
    Launch();
    Frames(2);
    auto* best = Object("GUI/InGameGUI/Best/HighscoreText")->GetComponent<HighscoreText>();
    ASSERT_NE(best, nullptr);
    best->incrementDelay = kDelay;
    ScoreHandler::instance->highScore = 40;
    // Hiding and showing makes the label appear anew with the best already at 40; the number is
    // then read before any frame could count toward it.
    best->gameObject()->SetActive(false);
    best->gameObject()->SetActive(true);
    EXPECT_EQ(best->scoreToShow, 40.0f) << "no counting on appearance";
    Frames(1);
    EXPECT_EQ(best->text->text, "BEST 40");
}
