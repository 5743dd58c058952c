#include "game/GameStateSerializer.h"

#include <algorithm>

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "board/GridPieceConfiguration.h"
#include "score/ScoreHandler.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/core/Strings.h"

namespace {

// The hand's deal saves the game through this, the pieces being below the game.
const bool kSavesDeals = (TetrimoSpawner::saveGame = [](TetrimoSpawner& spawner) {
    GameStateSerializer::SaveCurrentState(Grid::instance, &spawner, ScoreHandler::instance);
}, true);

// A stored value of another kind reads as the default, so asking with two
// different defaults tells "absent or of another kind" from any real value.
bool HasString(const std::string& key) {
    return !(PlayerPrefs::GetString(key, "a") == "a" && PlayerPrefs::GetString(key, "b") == "b");
}
bool HasInt(const std::string& key) {
    return !(PlayerPrefs::GetInt(key, 1) == 1 && PlayerPrefs::GetInt(key, 2) == 2);
}

bool IsTemplateName(const std::string& name, const std::vector<std::string>& templateNames) {
    return std::find(templateNames.begin(), templateNames.end(), name) != templateNames.end();
}

// The longest name an entry may hold: a template's, or "null".
size_t LongestName(const std::vector<std::string>& templateNames) {
    size_t longest = 4;
    for (auto& n : templateNames) longest = std::max(longest, n.size());
    return longest;
}

std::string FindBoardFault(const std::string& text, int cellsCount, const std::vector<std::string>& templateNames) {
    size_t longestName = LongestName(templateNames);
    // Checked before splitting, so a huge stored text costs no huge split.
    if (text.size() > (size_t)cellsCount * (longestName + 3)) return "the board text is too long";
    std::vector<std::string> entries = SplitAt(text, ';');
    if ((int)entries.size() != cellsCount)
        return "the board text has " + std::to_string(entries.size()) + " entries for " + std::to_string(cellsCount) + " cells";
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& e = entries[i];
        // An empty cell is empty whatever name it was written with.
        bool emptyCell = e.rfind("0,", 0) == 0 && e.find(',', 2) == std::string::npos;
        bool filledCell = e.rfind("1,", 0) == 0 && IsTemplateName(e.substr(2), templateNames);
        if (!emptyCell && !filledCell) return "board entry " + std::to_string(i) + " is \"" + e + "\"";
    }
    return {};
}

std::string FindHandFault(const std::string& text, int spawnPointsCount, const std::vector<std::string>& templateNames) {
    size_t longestName = LongestName(templateNames);
    if (text.size() > (size_t)(spawnPointsCount + 1) * (longestName + 1)) return "the hand text is too long";
    // One entry per spawn point is all a restore needs: entries past the last
    // point are ignored, and an entry that names no template is an empty slot.
    // The empty part after a closing "," is no entry.
    size_t entries = SplitAt(text, ',').size() - (!text.empty() && text.back() == ',' ? 1 : 0);
    if (entries < (size_t)spawnPointsCount)
        return "the hand text has " + std::to_string(entries) + " entries for " + std::to_string(spawnPointsCount) +
               " spawn points";
    return {};
}
}  // namespace

bool GameStateSerializer::HasToResumeGameState() { return PrefsKeys::hasToResumeGameState.Get() != 0; }

void GameStateSerializer::SetHasToResumeGameState(bool value) {
    PrefsKeys::hasToResumeGameState.Set(value ? 1 : 0);
}

void GameStateSerializer::SaveCurrentState(Grid* grid, TetrimoSpawner* spawner, ScoreHandler* scoreHandler) {
    PrefsKeys::savedGridState.Set(SerializeGridState(grid));
    PrefsKeys::savedSpawnerState.Set(SerializeSpawnerState(spawner));
    PrefsKeys::savedScore.Set(SerializeCurrentScore(scoreHandler));
}

std::string GameStateSerializer::SerializeGridState(Grid* grid) {
    std::string text;
    const auto& cells = grid->gridPieces;
    text.reserve(cells.size() * 16);   // "1,Horizontal x3;" is about the longest entry
    for (size_t i = 0; i < cells.size(); ++i) {
        GridPiece* cell = cells[i].get();
        if (cell && cell->isFilled) text.append("1,").append(cell->tetrimoPieceThatFillsMeName);
        else text.append("0,null");
        if (i + 1 < cells.size()) text.push_back(';');
    }
    return text;
}

std::string GameStateSerializer::SerializeSpawnerState(TetrimoSpawner* spawner) {
    std::string text;
    const auto& points = spawner->tetrimoSpawnPoints;
    for (auto& point : points) {
        Tetrimo* piece = point ? point->assignedTetrimo.get() : nullptr;
        text += piece ? piece->name() : std::string("null");
        if (points.size() >= 2) text += ",";
    }
    return text;
}

int GameStateSerializer::SerializeCurrentScore(ScoreHandler* scoreHandler) { return scoreHandler->score; }

std::vector<GridPieceConfiguration> GameStateSerializer::LoadGridConfiguration() {
    std::vector<GridPieceConfiguration> configs;
    for (auto& entry : SplitAt(PrefsKeys::savedGridState.Get(), ';'))
        configs.emplace_back(entry);
    return configs;
}

std::vector<std::string> GameStateSerializer::LoadSpawnerConfiguration() {
    return SplitAt(PrefsKeys::savedSpawnerState.Get(), ',');
}

std::vector<std::string> GameStateSerializer::LoadSpawnerConfiguration(const std::vector<std::string>& templateNames) {
    std::vector<std::string> entries = LoadSpawnerConfiguration();
    for (auto& entry : entries)
        if (!IsTemplateName(entry, templateNames)) entry = "null";
    return entries;
}

int GameStateSerializer::LoadLastScore() { return PrefsKeys::savedScore.Get(); }

std::string GameStateSerializer::FindSavedGameFault(int cellsCount, int spawnPointsCount,
                                                    const std::vector<std::string>& templateNames) {
    if (!HasString(PrefsKeys::savedGridState.key)) return "no board text";
    if (!HasString(PrefsKeys::savedSpawnerState.key)) return "no hand text";
    // No score reads 0; a score stored as another kind is not the game's.
    if (PlayerPrefs::HasKey(PrefsKeys::savedScore.key) && !HasInt(PrefsKeys::savedScore.key))
        return "the score is not a number";
    std::string fault =
        FindBoardFault(PrefsKeys::savedGridState.Get(), cellsCount, templateNames);
    if (fault.empty())
        fault = FindHandFault(PrefsKeys::savedSpawnerState.Get(), spawnPointsCount, templateNames);
    if (fault.empty() && LoadLastScore() < 0) fault = "the score is negative";
    return fault;
}
