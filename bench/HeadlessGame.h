#pragma once
// The game scene as the frame benchmarks play it: headless, a returning
// player (the tutorial's own boards would hide the board), the scripted
// platform, seed 3, the software renderer at 720 x 1280.
//   HeadlessGame::Load(drawEveryFrame, settleFrames)   the scene, run until the deal settles
//   HeadlessGame::ClearFourLines()   rows 1 and 6 and columns 2 and 5 filled and cleared,
//                                    as one placement would clear them (32 bursts)
//   HeadlessGame::Unload()
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "prefs/PrefsKeys.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/physics/Physics2D.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Screen.h"

namespace HeadlessGame {
constexpr double kFrame = 1.0 / 60;

inline void Load(bool drawEveryFrame, int settleFrames) {
    Debug::SetQuiet(true);
    Application::SetHeadless(true);
    Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
    PlayerPrefs::Open(":memory:");
    PrefsKeys::tutorialCompleted.Set(1);
    Platform::InstallScripted();
    Random::InitState(3);
    Random::SetDeterministicBase(3);
    Physics2D::Install();
    Screen::SetSize(720, 1280);
    Renderer::Install(true);
    Engine::SetRenderEveryFrame(drawEveryFrame);
    SceneManager::LoadSceneNow("Game");
    for (int i = 0; i < settleFrames; ++i) Engine::RunFrame(kFrame);
}

inline void ClearFourLines() {
    Grid& grid = *Grid::instance;
    for (int i = 0; i < 8; ++i) {
        for (int line : {1, 6}) grid.rows[line].gridPieces[i]->SetFilled(true);
        for (int line : {2, 5}) grid.columns[line].gridPieces[i]->SetFilled(true);
    }
    grid.CleanCompletedRowsAndColumns();
}

inline void Unload() {
    World::DestroyEverything();
    SceneManager::Reset();
    Renderer::Uninstall();
    PlayerPrefs::Close();
}
}  // namespace HeadlessGame
