// What the player sees of the tutorial besides the board: the pointing hand's
// loop, its vanishing on pick-up, and the completion graphic's zoom.
#include "TutorialTest.h"

#include <cmath>

#include "runtime/core/Transform.h"
#include "runtime/input/Input.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/render/SpriteRenderer.h"
#include "tutorial/OnCompletedGraphic.h"
#include "tutorial/TutorialManager.h"

class TutorialPresentation : public TutorialTest {
protected:
    static float HandAlpha() { return Tutorial().tutorialhand->sr->color.a; }
    static Vector3 HandAt() { return Tutorial().tutorialhand->transform()->position(); }
    static Vector3 Start() {
        Vector2 p = Tutorial().currentShownTutorialStep.handStartPosition;
        return {p.x, p.y, 0};
    }
    static Vector3 End() {
        Vector2 p = Tutorial().currentShownTutorialStep.handEndPosition;
        return {p.x, p.y, 0};
    }
    // Frames until the hand's alpha reaches `alpha`, at most `limit`.
    static int FramesUntilAlpha(float alpha, int limit) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (HandAlpha() == alpha) return n;
        }
        return -1;
    }
};

TEST_F(TutorialPresentation, TheHandFadesInGlidesAndFadesOutIn0_4Plus1_5Plus0_4Seconds) {
    LaunchFirstTime();
    // The step began in the first frame's Start pass; the loop's first pass ran then.
    float full = Tutorial().tutorialhand->originalColor.a;
    ASSERT_GT(full, 0.5f);
    EXPECT_LT(HandAlpha(), full);
    EXPECT_EQ(HandAt(), Start());
    int fadeIn = FramesUntilAlpha(full, 60) + 1;
    EXPECT_NEAR(fadeIn, 24, 2) << "0.4 s at 60 frames per second";
    EXPECT_LT(std::abs(HandAt().y - Start().y), 0.1f);
    int glide = 0;
    while (HandAt() != End() && glide < 200) {
        Frames(1);
        ++glide;
    }
    EXPECT_NEAR(glide, 90, 2) << "1.5 s";
    EXPECT_EQ(HandAlpha(), full) << "fully shown all along the glide";
    int fadeOut = FramesUntilAlpha(0, 60);
    EXPECT_NEAR(fadeOut, 24, 2);
    EXPECT_EQ(HandAt(), End());
    // The next cycle starts transparent at the start again.
    Frames(2);
    EXPECT_EQ(HandAt(), Start());
    EXPECT_LT(HandAlpha(), 0.2f);
}

TEST_F(TutorialPresentation, PickingThePieceUpHidesTheHandForTheRestOfTheStep) {
    LaunchFirstTime();
    Frames(40);   // in the middle of the glide
    ASSERT_GT(HandAlpha(), 0);
    Tetrimo* piece = PieceAt(1);
    Vector3 block = piece->tetrimoPieces[0]->transform()->position();
    Input::QueueFingerDown(0, ScreenOf(block));
    Frames(1);
    EXPECT_EQ(HandAlpha(), 0) << "gone at once";
    // Dropped where it is not taken: the piece glides back, the hand stays away.
    Input::QueueFingerUp(0, ScreenOf(block));
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        ASSERT_EQ(HandAlpha(), 0) << "frame " << i;
    }
    EXPECT_EQ(PieceAt(1), piece);
}

TEST_F(TutorialPresentation, ANewStepStartsTheHandTransparentAtItsOwnStart) {
    LaunchFirstTime();
    PlayStep();
    Frames(60);
    Next();
    EXPECT_EQ(HandAt(), Start());
    EXPECT_LT(HandAlpha(), 0.1f);
    Frames(30);
    EXPECT_GT(HandAlpha(), 0.9f);
}

TEST_F(TutorialPresentation, TheCompletionGraphicStopsGrowingJustBelowItsOwnScale) {
    LaunchFirstTime();
    PlayStep();
    Frames(60);
    OnCompletedGraphic* graphic = Tutorial().tutorialsSettings[0].onCompletedGraphic;
    ASSERT_TRUE(graphic->gameObject()->activeInHierarchy());
    float own = graphic->originalScale.x;
    EXPECT_LT(graphic->transform()->localScale.x, own * 0.2f) << "starts from nothing";
    Frames(11);
    float settled = graphic->transform()->localScale.x;
    EXPECT_LT(settled, own);
    EXPECT_GT(settled, own * 0.9f);
    Frames(30);
    EXPECT_EQ(graphic->transform()->localScale.x, settled) << "not set again";
}
