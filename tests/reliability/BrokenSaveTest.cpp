// Saved data that does not have the shape the game writes: never a crash,
// always the broken-save recovery (one log line, the resume flag cleared, the
// scene reloaded, a fresh game saved after it).
#include "../game/GameTest.h"

#include <functional>

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "score/ScoreHandler.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
const char* kGrid = "LAST_GRID_STATE";
const char* kHand = "LAST_SPAWNER_STATE";
const char* kScore = "LAST_SCORE";

// Separators go between entries, with none at the end: a count of 3 gives "0,null;0,null;0,null".
std::string Entries(int count, const std::string& entry) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? ";" : "") + entry;
    return text;
}

struct BrokenSave {
    const char* name;
    std::function<void()> spoil;   // applied over a well-formed saved game
};

// ctest lists each case by its name rather than by its bytes.
[[maybe_unused]] void PrintTo(const BrokenSave& c, std::ostream* out) { *out << c.name; }

void SetGrid(const std::string& t) { PlayerPrefs::SetString(kGrid, t); }
void SetHand(const std::string& t) { PlayerPrefs::SetString(kHand, t); }

// A board has 64 entries. A case with one bad entry joins it to 63 good ones, so that the entry
// and not the count has to be noticed; 63 or 65 good entries test the count itself. The huge texts
// are 4 << 20, or 4194304, semicolons and 1 << 20, or 1048576, letters, and the cases of another
// kind store a different type under the same key.
const BrokenSave kCases[] = {
    {"BoardEntryWithoutComma", [] { SetGrid(Entries(63, "0,null") + ";0null"); }},
    {"DefaultBoardText", [] { SetGrid("0"); }},
    {"MoreEntriesThanCells", [] { SetGrid(Entries(65, "0,null")); }},
    {"FewerEntriesThanCells", [] { SetGrid(Entries(63, "0,null")); }},
    {"UnknownTemplateOnTheBoard", [] { SetGrid("1,No Such Piece;" + Entries(63, "0,null")); }},
    {"BoardEntryWithAThirdPart", [] { SetGrid("1,Square x1,x;" + Entries(63, "0,null")); }},
    {"BoardFlagNeitherZeroNorOne", [] { SetGrid("2,Square x1;" + Entries(63, "0,null")); }},
    {"ResourcePathOnTheBoard", [] { SetGrid("1,../Tetrimos/Square x1;" + Entries(63, "0,null")); }},
    {"EmptyBoardText", [] { SetGrid(""); }},
    {"HugeBoardText", [] { SetGrid(std::string(4 << 20, ';')); }},
    {"BoardOfAnotherKind", [] { PlayerPrefs::SetInt(kGrid, 7); }},
    {"MissingBoard", [] { PlayerPrefs::DeleteKey(kGrid); }},
    {"HandShorterThanTheSpawnPoints", [] { SetHand("Square x1,null,"); }},
    {"EmptyHandText", [] { SetHand(""); }},
    {"HugeHandText", [] { SetHand(std::string(1 << 20, 'x') + ",null,null,"); }},
    {"HandOfAnotherKind", [] { PlayerPrefs::SetFloat(kHand, 1.5f); }},
    {"MissingHand", [] { PlayerPrefs::DeleteKey(kHand); }},
    {"ScoreOfAnotherKind", [] { PlayerPrefs::SetString(kScore, "12"); }},
    {"NegativeScore", [] { PlayerPrefs::SetInt(kScore, -5); }},
};

class BrokenSavedGame : public GameTest, public ::testing::WithParamInterface<BrokenSave> {};
}  // namespace

TEST_P(BrokenSavedGame, ReloadsOnceIntoAFreshGame) {
    SaveGame(BoardText({{0, 0}, {5, 5}}, "Square x1"), "Square x1,null,Square x2,", 12);
    // This has to run between SaveGame, which would write over the damage, and Launch, which reads
    // the saved values.
    GetParam().spoil();
    Launch();
    Frames(3);
    // Zero lines would mean the damage was accepted, and two or more that the reload met it again.
    EXPECT_EQ(Debug::CountLine("ERROR IN THE SAVED CONFIGURATION, RELOADING"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 1) << "the reloaded scene saved a fresh game";
    EXPECT_EQ(PlayerPrefs::GetString(kGrid), EmptyBoardText());
    // The default of -1 tells a missing score from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(kScore, -1), 0);
    EXPECT_EQ(ScoreHandler::instance->score, 0);
    EXPECT_FALSE(CellAt(0, 0)->isFilled);
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 2) << "the broken start and the fresh one";
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so new
// entries in kCases have to keep to that.
INSTANTIATE_TEST_SUITE_P(, BrokenSavedGame, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts from the same save as the broken cases but leaves it unspoiled: a game that rejected
// every save would pass those cases but not this one.
TEST_F(GameTest, AWellFormedSavedGameIsNotTakenForABrokenOne) {
    SaveGame(BoardText({{0, 0}, {5, 5}}, "Square x1"), "Square x1,null,Square x2,", 12);
    Launch();
    Frames(3);
    EXPECT_FALSE(Debug::HasLine("ERROR IN THE SAVED CONFIGURATION, RELOADING"));
    EXPECT_EQ(ScoreHandler::instance->score, 12);
    EXPECT_TRUE(CellAt(5, 5)->isFilled);
}
