// A quiet window: once the game scene stands still no frame is drawn, and the
// first frame after a touch is drawn at once. The memory device stands in for
// the window here, with the window's skipping turned on.
#include "../game/GameTest.h"

#include "runtime/engine/Engine.h"
#include "pieces/Tetrimo.h"
#include "runtime/render/Renderer.h"

class QuietFrames : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Renderer::Install(true));
        Renderer::SetSkipUnchangedFrames(true);
        Engine::SetRenderEveryFrame(true);
    }
    void TearDown() override {
        Engine::SetRenderEveryFrame(false);
        Renderer::Uninstall();
        GameTest::TearDown();
    }
    // Frames drawn over the next n frames.
    static int Drawn(int n) {
        int before = Renderer::framesRendered();
        Frames(n);
        return Renderer::framesRendered() - before;
    }
};

TEST_F(QuietFrames, AStillGameDrawsNothingAndATouchIsDrawnInItsOwnFrame) {
    Launch();
    EXPECT_GT(Drawn(2), 0) << "the first frames are drawn";
    Frames(240);   // the hand's deal and the board's first effects are over
    EXPECT_EQ(Drawn(120), 0) << "two seconds of a still screen";

    Vector2 piece = ScreenOf(PieceAt(1)->transform()->position());
    Input::QueueFingerDown(0, piece);
    // The pick grows the piece from the next frame on (as without skipping): drawn from there.
    Frames(1);
    EXPECT_EQ(Drawn(1), 1) << "the picked piece grows";
    for (int f = 1; f <= 10; ++f) {
        Input::QueueFingerMove(0, {piece.x, piece.y + f * 20});
        EXPECT_EQ(Drawn(1), 1) << "every frame of a drag is drawn, frame " << f;
    }
    Input::QueueFingerUp(0, {piece.x, piece.y + 200});
    Frames(240);   // the piece glides back or lands, and everything settles
    EXPECT_EQ(Drawn(60), 0) << "quiet again";
    Renderer::RedrawNextFrame();
    EXPECT_EQ(Drawn(1), 1) << "a window that lost its picture draws it again";
}
