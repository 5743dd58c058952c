// libFuzzer target over the restore of the saved game.
//
// Each input is one saved game as the preferences might hold it after any
// damage: the board text, the hand text and the score, separated by the first
// two newline bytes (a score that is not a number is stored as a text, which
// is a value of the wrong kind). The real Game scene restores it as it does at
// every start. Whatever the bytes, the game must not crash, and exactly one of
// two things must happen:
//   - the saved game is taken with its score, and saving it again gives
//     texts that restore to exactly themselves (a save that reads plainly is
//     written back in its plain form: an empty cell loses its name, hand
//     entries past the spawn points go; nothing is half-read), or
//   - the broken-save recovery runs: its log line, the resume flag cleared,
//     the scene reloaded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzRuntime.h"
#include "board/Grid.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "game/GameStateSerializer.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/platform/Platform.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
constexpr const char* kRecoveryLine = "ERROR IN THE SAVED CONFIGURATION, RELOADING";

bool StartGame() {
    StartHeadlessRuntime();
    return true;
}

// Stores the three parts the way a damaged file could hold them.
void StoreSavedGame(const std::string& input) {
    size_t first = input.find('\n');
    size_t second = first == std::string::npos ? std::string::npos : input.find('\n', first + 1);
    std::string board = input.substr(0, first);
    std::string hand = first == std::string::npos ? "" : input.substr(first + 1, second - first - 1);
    std::string score = second == std::string::npos ? "" : input.substr(second + 1);
    PrefsKeys::savedGridState.Set(board);
    PrefsKeys::savedSpawnerState.Set(hand);
    const char* scoreKey = PrefsKeys::savedScore.key;
    char* end = nullptr;
    long value = std::strtol(score.c_str(), &end, 10);
    bool number = !score.empty() && end && *end == '\0' && value >= INT32_MIN && value <= INT32_MAX;
    if (number) PlayerPrefs::SetInt(scoreKey, (int)value);
    else if (score == "-") PlayerPrefs::DeleteKey(scoreKey);
    else PlayerPrefs::SetString(scoreKey, score);
    GameStateSerializer::SetHasToResumeGameState(true);
}
// Stores what the game wrote and restores it once more.
void RestoreAgain(const std::string& board, const std::string& hand, int score) {
    PrefsKeys::savedGridState.Set(board);
    PrefsKeys::savedSpawnerState.Set(hand);
    PlayerPrefs::SetInt(PrefsKeys::savedScore.key, score);
    GameStateSerializer::SetHasToResumeGameState(true);
    Debug::ClearRecent();
    TavrinGameManager::instance->ResumeGameState();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool started = StartGame();
    (void)started;
    StoreSavedGame(std::string(reinterpret_cast<const char*>(data), size));
    int score = PlayerPrefs::HasKey(PrefsKeys::savedScore.key) ? PrefsKeys::savedScore.Get() : 0;
    Debug::ClearRecent();

    TavrinGameManager::instance->ResumeGameState();

    bool recovered = Debug::CountLine(kRecoveryLine) == 1;
    if (recovered) {
        Require(!GameStateSerializer::HasToResumeGameState());
        Require(SceneManager::HasPendingLoad());
    } else {
        Require(Debug::CountLine(kRecoveryLine) == 0);
        Require(ScoreHandler::instance->score == score);
        std::string boardWritten = GameStateSerializer::SerializeGridState(Grid::instance);
        std::string handWritten = GameStateSerializer::SerializeSpawnerState(TetrimoSpawner::instance);
        RestoreAgain(boardWritten, handWritten, score);
        Require(Debug::CountLine(kRecoveryLine) == 0);
        Require(GameStateSerializer::SerializeGridState(Grid::instance) == boardWritten);
        Require(GameStateSerializer::SerializeSpawnerState(TetrimoSpawner::instance) == handWritten);
        Require(ScoreHandler::instance->score == score);
    }
    Engine::RunFrame(1.0 / 60);   // the reload, when one was asked for
    return 0;
}
