// The board's side of the rewarded continue: the per-frame check of the two
// flags the advertising code sets, and the three lines a granted continue clears.
#include <algorithm>

#include "BoardScene.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/Log.h"
#include "game/GameStateSerializer.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
class GridContinue : public BoardScene {
protected:
    // Which rows (true) or columns (false) are now wholly empty.
    std::vector<int> EmptyLines(bool rowsWanted) {
        std::vector<int> out;
        auto& lines = rowsWanted ? grid().rows : grid().columns;
        for (int i = 0; i < 8; ++i) {
            bool empty = true;
            for (auto& c : lines[i].gridPieces) empty = empty && !c->isFilled;
            if (empty) out.push_back(i);
        }
        return out;
    }
};

TEST_F(GridContinue, AVideoClosedWithoutTheRewardOnlyClearsTheFlags) {
    FillAllBut({});
    grid().tryToExecuteClearBlock = 1;
    Frames(1);
    EXPECT_EQ(grid().tryToExecuteClearBlock, 0);
    EXPECT_EQ(grid().watchAdsVideoFinish, 0);
    EXPECT_EQ(grid().adsVideoWatchedTimes, 0);
    EXPECT_TRUE(EmptyLines(true).empty() && EmptyLines(false).empty());
    EXPECT_TRUE(PlayerPrefs::HasKey("tryToExecuteClearBlock"));
    EXPECT_EQ(PlayerPrefs::GetInt("watchAdsVideoFinish", -1), 0);
}

TEST_F(GridContinue, ARewardedVideoClearsThreeAdjacentLinesOnce) {
    FillAllBut({});
    grid().watchAdsVideoFinish = 1;
    grid().tryToExecuteClearBlock = 1;
    Frames(1);
    auto rows = EmptyLines(true), columns = EmptyLines(false);
    // Rows 0-2, 2-4, 4-6 or columns 1-3, 3-5, 5-7: never row 7 or column 0.
    const std::vector<std::vector<int>> rowChoices = {{0, 1, 2}, {2, 3, 4}, {4, 5, 6}};
    const std::vector<std::vector<int>> columnChoices = {{1, 2, 3}, {3, 4, 5}, {5, 6, 7}};
    bool rowCase = rows.size() == 3 && columns.empty() &&
                   std::find(rowChoices.begin(), rowChoices.end(), rows) != rowChoices.end();
    bool columnCase = columns.size() == 3 && rows.empty() &&
                      std::find(columnChoices.begin(), columnChoices.end(), columns) != columnChoices.end();
    EXPECT_TRUE(rowCase || columnCase);
    EXPECT_EQ(score(), 0);   // the continue awards no points
    EXPECT_EQ(grid().adsVideoWatchedTimes, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("adsVideoWatchedTimes"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("tryToExecuteClearBlock", -1), 0);
    // The empty hand must be refilled: the game goes on, saved, with a new deal.
    EXPECT_TRUE(Debug::HasLine("GAME CAN CONTINUE"));
    EXPECT_TRUE(GameStateSerializer::HasToResumeGameState());
    EXPECT_FALSE(spawner().HasToSpawnNewTetrimos());
    EXPECT_TRUE(PlayerPrefs::HasKey("LAST_GRID_STATE"));

    // A second rewarded video in the same game grants nothing.
    FillAllBut({});
    grid().watchAdsVideoFinish = 1;
    grid().tryToExecuteClearBlock = 1;
    Frames(1);
    EXPECT_TRUE(EmptyLines(true).empty() && EmptyLines(false).empty());
    EXPECT_EQ(grid().adsVideoWatchedTimes, 1);
}

TEST_F(GridContinue, ContinueStateIsReadFromThePreferencesWhenTheBoardIsMade) {
    PlayerPrefs::SetInt("adsVideoWatchedTimes", 1);
    PlayerPrefs::SetInt("watchAdsVideoFinish", 1);
    World::DestroyEverything();
    SceneLoader::LoadSceneFile(std::string(BLOCKPUZZLE_TEST_DATA) + "/../../docs/board-scene-fragment.json");
    EXPECT_EQ(grid().adsVideoWatchedTimes, 1);
    EXPECT_EQ(grid().watchAdsVideoFinish, 1);
    EXPECT_EQ(grid().tryToExecuteClearBlock, 0);
}
}  // namespace
