// The drag that follows the finger and the glide back to the spawn point.
#include "../board/BoardScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/input/Input.h"
#include "input/InputHandler.h"
#include "pieces/TetrimoSpawnPoint.h"

namespace {
// Each test starts with one dealt three-block bar. Its spawn position is copied at the start, so
// later moves can be measured against it.
class Motion : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        piece = Deal({"Vertical x3"})[0];
        spawnPoint = piece->originalSpawnPos;
    }
    void TearDown() override {
        // The touch id is static and would outlive the test, so the held finger is cleared here.
        InputHandler::touch_Id = -1;
        BoardScene::TearDown();
    }
    Vector3 Position() const { return piece->transform()->position(); }
    Vector3 Scale() const { return piece->transform()->localScale; }
    // A finger held at the middle of the screen, which the camera shows at the world origin.
    void HoldFingerAtScreenCentre() {
        // The queued finger and the handler's touch id must both be 1, or the drag would follow a
        // finger that is not down.
        Input::QueueFingerDown(1, {360, 640});
        InputHandler::touch_Id = 1;
    }

    Tetrimo* piece = nullptr;
    Vector3 spawnPoint;
};

TEST_F(Motion, RefusedPieceGlidesBackInAFifthOfASecondAndShrinks) {
    piece->transform()->localScale = piece->originalScale;
    piece->transform()->SetPosition({1, 1, 0});
    piece->ReturnToSpawnPoint(0.2f);
    EXPECT_TRUE(piece->OnReturnToSpawnPointRoutine);
    // Six frames are 0.1 s, half of the 0.2 s glide, so the piece must be between the two heights.
    Frames(6);
    Vector3 halfway = Position();
    EXPECT_GT(halfway.y, spawnPoint.y);
    EXPECT_LT(halfway.y, 1.0f);
    // Thirteen frames in all make about 0.217 s, just past the end of the glide.
    Frames(7);
    EXPECT_EQ(Position(), spawnPoint);
    EXPECT_EQ(Scale(), piece->originalScale * 0.5f);
    // The routine may still be finishing when the piece arrives, so its flag gets two more frames
    // to clear.
    Frames(2);
    EXPECT_FALSE(piece->OnReturnToSpawnPointRoutine);
}

TEST_F(Motion, ASecondReturnRequestKeepsTheFirstOnesDuration) {
    piece->transform()->SetPosition({1, 1, 0});
    piece->ReturnToSpawnPoint(0.2f);
    Frames(2);
    piece->ReturnToSpawnPoint(5.0f);
    // 2 + 11 frames again pass 0.2 s. Had the second request taken over, the piece would still be
    // far from home.
    Frames(11);
    EXPECT_EQ(Position(), spawnPoint);
}

TEST_F(Motion, UnanimatedReturnJumpsInOnePass) {
    Frames(1);
    piece->transform()->SetPosition({1, 1, 0});
    Coroutine r = spawner().StartCoroutine(piece->DOOnReturnToSpawnPointRoutine(0.2f, false));
    // No frame has run yet: starting the coroutine already carries out the jump. It takes the next
    // frame to count as finished.
    EXPECT_EQ(Position(), spawnPoint);
    Frames(1);
    EXPECT_FALSE(r.IsRunning());
}

TEST_F(Motion, DraggedPieceGrowsAndCatchesUpAboveTheFinger) {
    HoldFingerAtScreenCentre();
    Frames(1);
    piece->OnDrag();
    EXPECT_TRUE(piece->isBeingDragged);
    // The first pass leaves it where it waits.
    EXPECT_EQ(Position(), spawnPoint);
    // With the frame above this makes more than 0.1 s, enough for the catch-up to end.
    Frames(7);
    // Half the span of the bar's block centres (0.6) plus 1.15 above the finger.
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Position().y, 1.75f, 1e-4f);
    EXPECT_EQ(Scale(), piece->originalScale);
    Input::QueueFingerMove(1, {460, 640});
    Frames(1);
    // 100 pixels to the right are one world unit, and after the catch-up a single frame is enough
    // to follow.
    EXPECT_NEAR(Position().x, 1.0f, 1e-4f);
    piece->StopDrag();
    EXPECT_FALSE(piece->isBeingDragged);
    EXPECT_FALSE(piece->OnDragRoutine);
}

TEST_F(Motion, LongFramesReachTheFingerInOneStep) {
    HoldFingerAtScreenCentre();
    Engine::RunFrame(0.2);
    piece->OnDrag();
    // A 0.2 s frame is longer than the whole catch-up, so the step has to stop at the finger and
    // not overshoot it.
    Engine::RunFrame(0.2);
    EXPECT_EQ(Scale(), piece->originalScale);
    EXPECT_NEAR(Position().y, 1.75f, 1e-4f);
}

TEST_F(Motion, PickingAReturningPieceStopsTheReturnAndDragsFromWhereItIs) {
    HoldFingerAtScreenCentre();
    piece->transform()->SetPosition({1, 1, 0});
    piece->ReturnToSpawnPoint(0.2f);
    Frames(3);
    Vector3 there = Position();
    piece->OnDrag();
    EXPECT_FALSE(piece->OnReturnToSpawnPointRoutine);
    // Picking the piece up cancels the glide at once but must not make the piece jump.
    EXPECT_EQ(Position(), there);
    Frames(20);
    EXPECT_NEAR(Position().y, 1.75f, 1e-4f);
    piece->StopDrag();
    piece->ReturnToSpawnPoint(0.2f);
    // A return after the drag gets its full 0.2 s again, with nothing left over from the cancelled
    // one.
    Frames(13);
    EXPECT_EQ(Position(), spawnPoint);
}

TEST_F(Motion, HiddenPieceWaitsAtItsSpawnPointWhenShownAgain) {
    piece->transform()->localScale = piece->originalScale;
    piece->transform()->SetPosition({1, 1, 0});
    piece->ReturnToSpawnPoint(0.2f);
    Frames(2);
    piece->gameObject()->SetActive(false);
    piece->gameObject()->SetActive(true);
    // No frame runs between hiding and showing, so the switch itself must put the piece home and
    // shrink it.
    EXPECT_EQ(Position(), spawnPoint);
    EXPECT_EQ(Scale(), piece->originalScale * 0.5f);
}
}  // namespace
