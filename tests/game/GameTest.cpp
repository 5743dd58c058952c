/*
 * Brings up the Game scene from a fixed starting state and plays it through queued touches. Set-up
 * opens the preferences before writing to them and seeds the random numbers, so a test gets the
 * same deal each time. A saved game must be written before the launch that is to read it. Pieces
 * and cells are looked up through the scene's own instances, so those helpers need a loaded scene
 * that has run a frame. The counting helpers for ads, scores and dialogs read the calls logged by
 * the scripted platform.
 */
#include "GameTest.h"
#include "runtime/core/Application.h"

#include "audio/SoundsManager.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Random.h"
#include "runtime/core/Transform.h"
#include "game/GameStateSerializer.h"
#include "prefs/PrefsKeys.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"

namespace {
constexpr int kFinger = 0;
// Eight frames at 60 per second are about 0.13 s.
constexpr int kDragSteps = 8;   // longer than the piece's 0.1 s catch-up
}

void GameTest::SetUp() {
    RuntimeFixture::SetUp();
    Application::SetHeadless(true);
    Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
    // A fatal failure here ends the set-up and gtest skips the test's body, so no test runs
    // without open preferences.
    ASSERT_TRUE(PlayerPrefs::Open(":memory:"));
    // A first launch shows the tutorial; tests of anything else start as a returning player.
    // Tutorial tests delete the key again.
    PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
    Platform::InstallScripted();
    Random::InitState(11);
    Random::SetDeterministicBase(11);
}

// The base class is torn down first, while the preferences are still open.
void GameTest::TearDown() {
    RuntimeFixture::TearDown();
    PlayerPrefs::Close();
    Platform::InstallScripted();
}

void GameTest::Launch() { SceneManager::LoadSceneNow("Game"); }

// Routines are stopped before their objects are destroyed, and the scene and input state are
// cleared before the new launch. Preferences and the scripted platform stay as they are, so call
// counts run on across a relaunch; the random numbers are not seeded again.
void GameTest::Relaunch() {
    PlayerPrefs::Save();
    RoutineScheduler::StopAll();
    World::DestroyEverything();
    SceneManager::Reset();
    Input::Reset();
    Launch();
}

// Only writes preferences, so it works without a scene. The texts are stored as given, and the
// resume flag is what makes the next launch pick them up.
void GameTest::SaveGame(const std::string& board, const std::string& hand, int score) {
    PlayerPrefs::SetString(PrefsKeys::savedGridState.key, board);
    PlayerPrefs::SetString(PrefsKeys::savedSpawnerState.key, hand);
    PlayerPrefs::SetInt(PrefsKeys::savedScore.key, score);
    GameStateSerializer::SetHasToResumeGameState(true);
}

// Cells are written row by row, joined by semicolons with none at the end: (3, 4) lands at index 3
// * 8 + 4 = 28. Rows and columns must be 0 to 7, as the index is not checked.
std::string GameTest::BoardText(const std::vector<std::pair<int, int>>& filledCells, const std::string& name) {
    std::vector<std::string> cells(64, "0,null");
    for (auto [r, c] : filledCells) cells[r * 8 + c] = "1," + name;
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) text += (i ? ";" : "") + cells[i];
    return text;
}

std::string GameTest::EmptyBoardText() { return BoardText({}, ""); }

TetrimoSpawnPoint* GameTest::SpawnPoint(int point) { return TetrimoSpawner::instance->tetrimoSpawnPoints[point]; }
Tetrimo* GameTest::PieceAt(int point) { return SpawnPoint(point)->assignedTetrimo; }
GridPiece* GameTest::CellAt(int row, int col) { return Grid::instance->gridPieces[row * Grid::instance->columnsCount + col]; }

Vector2 GameTest::ScreenOf(Vector3 world) {
    Vector3 p = Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void GameTest::DragPieceToCell(int point, int row, int col) {
    DragPieceTo(point, CellAt(row, col)->transform()->position());
}

// Presses on the piece's reference block, moves until the piece has caught up
// with the finger, then puts the finger where the piece's offset from it
// brings the reference block onto the target, and lifts it.
void GameTest::DragPieceTo(int point, Vector3 block0Target) {
    Tetrimo* piece = PieceAt(point);
    ASSERT_NE(piece, nullptr) << "no piece at spawn point " << point;
    Vector2 press = ScreenOf(piece->tetrimoPieces[0]->transform()->position());
    Input::QueueFingerDown(kFinger, press);
    Frames(1);
    Vector2 finger = press;
    for (int i = 1; i <= kDragSteps; ++i) {
        finger = press + (ScreenOf(block0Target) - press) * ((float)i / kDragSteps);
        Input::QueueFingerMove(kFinger, finger);
        Frames(1);
    }
    // Measured only now that the piece has caught up; earlier, the offset would still contain the
    // lag behind the finger.
    Vector3 root = piece->transform()->position();
    Vector3 offset = root - Camera::main()->ScreenToWorldPoint(Vector3(finger.x, finger.y, 10));
    Vector3 rootToBlock0 = piece->tetrimoPieces[0]->transform()->position() - root;
    // The root is the finger plus the offset, and the block is the root plus rootToBlock0, so both
    // are subtracted from the target. With target (3, 3), rootToBlock0 (-1, 0) and offset (0, 2)
    // the finger goes to (4, 1), the root to (4, 3) and the block to (3, 3).
    finger = ScreenOf(block0Target - rootToBlock0 - offset);
    Input::QueueFingerMove(kFinger, finger);
    // The piece needs this frame to follow the finger to its final place before the lift is
    // queued.
    Frames(1);
    Input::QueueFingerUp(kFinger, finger);
    Frames(1);
}

int GameTest::AdsCalls(const std::string& call) {
    int n = 0;
    // Only plain string entries are compared; entries of another kind are skipped.
    for (auto& c : Platform::ads().CallsAsJson())
        if (c.is_string() && c.get<std::string>() == call) ++n;
    return n;
}

std::vector<std::pair<int, int>> GameTest::Checkerboard() {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if ((r + c) % 2 == 0) cells.push_back({r, c});
    return cells;
}

// The single block at (0, 1) brings row 0 and column 1 to five filled cells of eight each, so
// nothing is cleared and no room opens for the two big squares.
void GameTest::LaunchIntoLastMove() {
    SaveGame(BoardText(Checkerboard(), "Square x1"), "Square x1,Square x3,Square x3,", 30);
    Launch();
    Frames(1);
}

void GameTest::PlayTheLastMove() { DragPieceToCell(0, 0, 1); }

int GameTest::ReportedScores() {
    int n = 0;
    // A comparison adds 1 or 0; an entry without a "call" value reads as empty and does not count.
    for (auto& call : Platform::gameServices().CallsAsJson()) n += call.value("call", "") == "reportScore";
    return n;
}

int GameTest::ReviewDialogs() {
    int n = 0;
    for (auto& dialog : Platform::dialogs().CallsAsJson()) n += dialog.value("title", "") == "Dear Friend!";
    return n;
}

// Every play of an effect makes a temporary child of the sounds manager named after its clip.
int GameTest::SoundSources(const std::string& clip) {
    int n = 0;
    for (Transform* child : SoundsManager::instance->transform()->Children())
        n += child->gameObject()->name == clip + "_AudioSource";
    return n;
}
