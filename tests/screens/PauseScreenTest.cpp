// The pause screen stops time; closing it always gives back normal time.
#include "ScreensTest.h"

#include "score/ScoreHandler.h"
#include "score/ScoreText.h"
#include "screens/InGameGUI.h"

namespace {
struct PauseCase {
    const char* name;
    float timeScaleBefore;
};
}  // namespace

class PauseScreen : public ScreensTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseScreen, HoldsTimeAtZeroAndItsCloseButtonLeavesOne) {
    Launch();
    Frames(2);
    // The scale is set by hand before pausing, so the 0.5 case shows that closing the screen gives
    // 1 and not the value from before the pause.
    Time::SetTimeScale(GetParam().timeScaleBefore);
    Click("GUI/InGameGUI/PauseButton");
    ASSERT_TRUE(IsActive("GUI/PauseGUI"));
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Nothing that runs on game time moves: the score label does not count.
    ScoreText* label = InGameGUI::instance->scoreText;
    // Changing the score while time stands still gives the label something to count toward;
    // without a distance to cover, its standing still would prove nothing.
    ScoreHandler::instance->score = 20;
    float shown = label->scoreToShow;
    double clock = Time::timeAsDouble();
    Frames(60);
    // The clock is compared exactly, since at a scale of 0 no frame may add even a rounding error
    // to it.
    EXPECT_EQ(Time::timeAsDouble(), clock);
    EXPECT_LE(label->scoreToShow, shown + 1) << "at most the step that needs no wait";

    Click("GUI/PauseGUI/Panel/ResumeButton");
    EXPECT_FALSE(IsActive("GUI/PauseGUI"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Frames(120);
    EXPECT_EQ(label->scoreToShow, 20.0f) << "counting goes on after the pause";
}

INSTANTIATE_TEST_SUITE_P(, PauseScreen,
                         ::testing::Values(PauseCase{"FromNormalTime", 1}, PauseCase{"FromSlowMotion", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });
