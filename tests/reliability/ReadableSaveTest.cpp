// Saved games that are not exactly what the game writes but that read
// plainly are restored as they read, board, hand and score; only text that
// cannot be read takes the broken-save recovery (BrokenSaveTest).
#include "../game/GameTest.h"

#include "board/GridPiece.h"
#include "score/ScoreHandler.h"
#include "pieces/Tetrimo.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
struct ReadableSave {
    const char* name;
    std::string board, hand;
    bool scoreStored;
    std::vector<std::string> pieces;   // what each spawn point holds after the restore, "" for nothing
    int score;
};

[[maybe_unused]] void PrintTo(const ReadableSave& c, std::ostream* out) { *out << c.name; }

std::string PieceName(Tetrimo* piece) { return piece ? piece->name() : ""; }

// The board of every case: (0, 0) and (5, 5) filled by "Square x1", and (2, 2)
// an empty cell written with a name.
std::string BoardWithANamedEmptyCell() {
    std::string board;
    for (int i = 0; i < 64; ++i) {
        std::string entry = i == 0 || i == 5 * 8 + 5 ? "1,Square x1" : i == 2 * 8 + 2 ? "0,Square x2" : "0,null";
        board += (i ? ";" : "") + entry;
    }
    return board;
}

const ReadableSave kCases[] = {
    {"AnEmptyCellWrittenWithAName", BoardWithANamedEmptyCell(), "Square x1,null,Square x2,", true,
     {"Square x1", "", "Square x2"}, 12},
    {"AnUnknownPieceInTheHand", BoardWithANamedEmptyCell(), "Square x1,No Such Piece,Square x2,", true,
     {"Square x1", "", "Square x2"}, 12},
    {"AResourcePathInTheHand", BoardWithANamedEmptyCell(), "../Sprites/block,Square x1,null,", true,
     {"", "Square x1", ""}, 12},
    {"AnEmptyNameInTheHand", BoardWithANamedEmptyCell(), ",Square x1,Square x2,", true, {"", "Square x1", "Square x2"}, 12},
    {"MoreHandEntriesThanSpawnPoints", BoardWithANamedEmptyCell(), "Square x1,null,Square x2,Square x3,", true,
     {"Square x1", "", "Square x2"}, 12},
    {"AHandWithoutItsLastComma", BoardWithANamedEmptyCell(), "Square x1,null,Square x2", true,
     {"Square x1", "", "Square x2"}, 12},
    {"NoScore", BoardWithANamedEmptyCell(), "Square x1,null,Square x2,", false, {"Square x1", "", "Square x2"}, 0},
};

class ReadableSavedGame : public GameTest, public ::testing::WithParamInterface<ReadableSave> {};
}  // namespace

TEST_P(ReadableSavedGame, IsRestoredAsItReads) {
    const ReadableSave& c = GetParam();
    SaveGame(c.board, c.hand, 12);
    if (!c.scoreStored) PlayerPrefs::DeleteKey("LAST_SCORE");
    Launch();
    Frames(3);
    EXPECT_FALSE(Debug::HasLine("ERROR IN THE SAVED CONFIGURATION, RELOADING"));
    EXPECT_TRUE(CellAt(0, 0)->isFilled);
    EXPECT_TRUE(CellAt(5, 5)->isFilled);
    EXPECT_FALSE(CellAt(2, 2)->isFilled);
    EXPECT_EQ(ScoreHandler::instance->score, c.score);
    for (int point = 0; point < 3; ++point) EXPECT_EQ(PieceName(PieceAt(point)), c.pieces[point]) << "spawn point " << point;
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 1) << "no reload";
}

INSTANTIATE_TEST_SUITE_P(, ReadableSavedGame, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
