// The piece generator, in its own scene, clicked with the mouse as an author does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/Backends.h"
#include "runtime/core/Application.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/Transform.h"
#include "runtime/physics/Collider2D.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"
#include "tools/TetrimoGenerator.h"
#include "runtime/ui/EventSystem.h"
#include "../support/RuntimeFixture.h"

namespace fs = std::filesystem;

namespace {
// Zero-based place on the board; rows count downwards, as CellsOf computes them, and CellAt uses
// both numbers directly as indexes.
struct Cell {
    int row, col;
};

// What a template is made of, as the game loads it: the parts that must match.
struct Shape {
    struct Block {
        std::string name, sprite;
        Vector3 position, scale;
        int sortingOrder;
        Vector2 collider;
        bool operator==(const Block&) const = default;
    };
    // Compared index by index, so the same blocks in another order make two shapes unequal.
    std::vector<Block> blocks;
    Vector2 collider;
    Vector3 scale;
    bool operator==(const Shape&) const = default;
};

// Leaves out the root's name, weight and position: the first two are compared separately, and the
// position belongs to the place where a piece stands, not to its shape. Each block needs a
// renderer with a sprite and a box collider.
Shape ShapeOf(GameObject* root) {
    Shape s;
    s.collider = root->GetComponent<BoxCollider2D>()->size;
    s.scale = root->transform()->localScale;
    for (TetrimoPiece* block : root->GetComponent<Tetrimo>()->GetChildTetrimoPieces()) {
        auto* renderer = block->GetComponent<SpriteRenderer>();
        s.blocks.push_back({block->gameObject()->name, renderer->sprite->resourcePath,
                            block->transform()->localPosition, block->transform()->localScale,
                            renderer->sortingOrder, block->GetComponent<BoxCollider2D>()->size});
    }
    return s;
}

// Lets a failed EXPECT_EQ print both shapes in readable form; googletest finds it because it sits
// in the same namespace as Shape.
std::ostream& operator<<(std::ostream& os, const Shape& s) {
    os << "collider " << s.collider.x << " x " << s.collider.y << ";";
    for (auto& b : s.blocks)
        os << " [" << b.name << " at " << b.position.x << "," << b.position.y << "," << b.position.z << " scale "
           << b.scale.x << " " << b.sprite << "/" << b.sortingOrder << " box " << b.collider.x << "]";
    return os;
}

// The cells a shipped template covers, with its top-left block on (row, col).
std::vector<Cell> CellsOf(const Tetrimo& shipped, int row, int col) {
    // Distance between neighbouring blocks in the template's local units. With left -0.6, top 0.3
    // and a start at (1, 2), a block at (0, -0.3) lies 0.6 / 0.6 = 1 row down and 1 column right,
    // which is cell (2, 3).
    constexpr float kPitch = 0.6f;
    std::vector<TetrimoPiece*> blocks = shipped.GetChildTetrimoPieces();
    // Left and top are sought separately and may come from different blocks, so the corner they
    // form can be an empty cell, as in a shape whose top row starts further right than its bottom
    // row.
    float left = 1e9f, top = -1e9f;
    for (auto* b : blocks) {
        left = std::min(left, b->transform()->localPosition.x);
        top = std::max(top, b->transform()->localPosition.y);
    }
    std::vector<Cell> cells;
    for (auto* b : blocks) {
        Vector3 p = b->transform()->localPosition;
        // Rounds rather than truncates, because a quotient such as 0.9999 would otherwise land one
        // cell short.
        cells.push_back({row + (int)std::lround((top - p.y) / kPitch), col + (int)std::lround((p.x - left) / kPitch)});
    }
    return cells;
}

class TetrimoGeneratorScene : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Application::SetHeadless(true);
        Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
        // An in-memory database starts empty and leaves no file behind, so no test sees the
        // preferences of another. The preferences are open before the scene loads, so its start
        // code can read them.
        ASSERT_TRUE(PlayerPrefs::Open(":memory:"));
        PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
        Platform::InstallScripted();
        EventSystem::Install();
        dataDir = fs::temp_directory_path() / ("bp-generator-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, so a Tetrimos folder
        // found later was made by this test.
        fs::remove_all(dataDir);
        Application::SetPersistentDataPath(dataDir.string());
        Open();
    }
    void TearDown() override {
        // Objects are destroyed first, while the event system and the preferences they may still
        // use are in place.
        RuntimeFixture::TearDown();
        EventSystem::Uninstall();
        PlayerPrefs::Close();
        Application::SetPersistentDataPath("");
        fs::remove_all(dataDir);
    }
    // Also called by tests to start over with an empty selection. Don't keep cell or generator
    // pointers from before a call; look them up again through CellAt and generator.
    void Open() {
        SceneManager::LoadSceneNow("TetrimoGenerator");
        Frames(1);   // the cells start
    }

    static TetrimoGenerator& generator() { return *GameObject::Find("Generator")->GetComponent<TetrimoGenerator>(); }
    static GridPiece* CellAt(Cell c) { return Grid::instance->rows[c.row].gridPieces[c.col]; }
    // Converts through the main camera, so it works only once a scene with a camera is loaded. The
    // depth is dropped, since a tap has only x and y.
    static Vector2 ScreenOf(Vector3 world) {
        Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Takes two frames, one for the press and one for the release, so the selection is up to date
    // when it returns.
    static void Click(Cell c) { Tap(ScreenOf(CellAt(c)->transform()->position())); }
    // The name must be that of an existing element under ToolGUI, because the result is
    // dereferenced at once.
    static void Press(const std::string& button) { Tap(*Backends::ScreenPointOf("ToolGUI/" + button)); }
    // Null as long as nothing has been generated, which the tests use as their check.
    static GameObject* Generated() { return GameObject::Find(TetrimoGenerator::kGeneratedName); }
    static std::vector<std::string> BlockNamesByRow(GameObject* root) {
        // Names in the order the blocks stand on screen: top row first, left to right.
        auto blocks = root->GetComponent<Tetrimo>()->GetChildTetrimoPieces();
        std::sort(blocks.begin(), blocks.end(), [](TetrimoPiece* a, TetrimoPiece* b) {
            Vector3 p = a->transform()->position(), q = b->transform()->position();
            // Heights within 0.01 count as one row, so float noise can't upset the order from left
            // to right; real rows lie much further apart.
            return std::abs(p.y - q.y) > 0.01f ? p.y > q.y : p.x < q.x;
        });
        std::vector<std::string> names;
        for (auto* b : blocks) names.push_back(b->gameObject()->name);
        return names;
    }
    // Matches a whole line exactly, not a part of one.
    static bool LogHas(const std::string& line) {
        auto& lines = Debug::RecentLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    fs::path dataDir;
};
}  // namespace

TEST_F(TetrimoGeneratorScene, ClickingACellTwiceSelectsAndThenDeselectsIt) {
    GridPiece* cell = CellAt({2, 3});
    Click({2, 3});
    EXPECT_TRUE(cell->isFilled);
    ASSERT_EQ(generator().clickedGridPieces.size(), 1u);
    EXPECT_EQ(generator().clickedGridPieces[0].get(), cell);
    // The second click must take the cell out of the list as well as clear its mark; the two are
    // separate state and both are checked.
    Click({2, 3});
    EXPECT_FALSE(cell->isFilled);
    EXPECT_TRUE(generator().clickedGridPieces.empty());
}

TEST_F(TetrimoGeneratorScene, OnlyAClickOnNoColliderAtAllLogsNothingHitted) {
    Debug::ClearRecent();
    Tap(ScreenOf({0, -5.8f, 0}));   // below the generation spot: nothing there
    EXPECT_TRUE(LogHas("nothing hitted"));

    Click({0, 0});
    Press("GenerateButton");
    ASSERT_NE(Generated(), nullptr);
    // The first tap has logged the very line that must now be absent, so the log is emptied before
    // the second one.
    Debug::ClearRecent();
    Tap(ScreenOf(Generated()->transform()->position()));   // the new piece's collider belongs to no cell
    EXPECT_FALSE(LogHas("nothing hitted"));
    // A tap on the piece must also leave the selection as it was: still the one cell clicked
    // above.
    EXPECT_EQ(generator().clickedGridPieces.size(), 1u);
    EXPECT_TRUE(CellAt({0, 0})->isFilled);
}

TEST_F(TetrimoGeneratorScene, BlocksAreNamedInBoardOrderWhateverTheSelectionOrder) {
    // An L: (2,5) on top, then (3,4) and (3,5) under it, clicked from the bottom right up.
    for (Cell c : {Cell{3, 5}, Cell{3, 4}, Cell{2, 5}}) Click(c);
    Press("GenerateButton");
    ASSERT_NE(Generated(), nullptr);
    // Board order makes (2,5) block 0, (3,4) block 1 and (3,5) block 2. Numbering by click order
    // would give 2, 1, 0 when read from the top.
    EXPECT_EQ(BlockNamesByRow(Generated()), (std::vector<std::string>{"0", "1", "2"}));
    Tetrimo* piece = Generated()->GetComponent<Tetrimo>();
    // Stops here on a wrong count, since the next line indexes the list.
    ASSERT_EQ(piece->tetrimoPieces.size(), 3u);
    EXPECT_EQ(piece->tetrimoPieces[0]->gameObject()->name, "0");
    // The selection stays: the cells are still marked and the same shape generates again.
    EXPECT_EQ(generator().clickedGridPieces.size(), 3u);
    EXPECT_TRUE(CellAt({2, 5})->isFilled);
}

TEST_F(TetrimoGeneratorScene, NothingSelectedGeneratesAndExportsNothing) {
    Press("GenerateButton");
    EXPECT_EQ(Generated(), nullptr);
    Press("ExportButton");
    // Looks for the folder rather than a file: an export with nothing to write must not even
    // create it.
    EXPECT_FALSE(fs::exists(dataDir / "Tetrimos"));
}

TEST_F(TetrimoGeneratorScene, ASingleCellGivesOneBlockOnTheRootWithACollidersOfItsSize) {
    Click({5, 6});
    Press("GenerateButton");
    GameObject* root = Generated();
    ASSERT_NE(root, nullptr);
    Tetrimo* piece = root->GetComponent<Tetrimo>();
    ASSERT_EQ(piece->tetrimoPieces.size(), 1u);
    TetrimoPiece* block = piece->tetrimoPieces[0];
    EXPECT_EQ(block->gameObject()->name, "0");
    // The root sits at the centre of its blocks, so a lone block has no offset from it.
    EXPECT_NEAR(block->transform()->localPosition.x, 0, 1e-5);
    EXPECT_NEAR(block->transform()->localPosition.y, 0, 1e-5);
    Vector2 blockSize = block->GetColliderSize();
    Vector2 rootSize = root->GetComponent<BoxCollider2D>()->size;
    // With one block, the root's collider around the whole piece must be exactly as large as the
    // block's own.
    EXPECT_FLOAT_EQ(rootSize.x, blockSize.x);
    EXPECT_FLOAT_EQ(rootSize.y, blockSize.y);
    Vector3 spot = GameObject::Find("GenerationSpot")->transform()->position();
    EXPECT_EQ(root->transform()->position(), spot);
}

TEST_F(TetrimoGeneratorScene, ExportingTwiceKeepsTheFirstFile) {
    Click({0, 0});
    Press("GenerateButton");
    Press("ExportButton");
    // The cell clicked first is still selected after generating, so this adds a second one and the
    // next piece has two blocks. That difference in size tells the two exported files apart below.
    Click({0, 1});
    Press("GenerateButton");
    Press("ExportButton");
    fs::path folder = dataDir / "Tetrimos";
    GameObject* first = SceneLoader::LoadTemplateFile((folder / "New Generated Tetrimo (RENAME).json").string());
    // A name already taken gets a number before the extension instead of replacing the file.
    GameObject* second = SceneLoader::LoadTemplateFile((folder / "New Generated Tetrimo (RENAME) 2.json").string());
    EXPECT_EQ(first->GetComponent<Tetrimo>()->GetChildTetrimoPieces().size(), 1u);
    EXPECT_EQ(second->GetComponent<Tetrimo>()->GetChildTetrimoPieces().size(), 2u);
    // The name stored in the first file and its weight of 1 are what an author finds before
    // editing them by hand.
    EXPECT_EQ(first->name, TetrimoGenerator::kGeneratedName);
    EXPECT_EQ(first->GetComponent<Tetrimo>()->weight, 1);
}

// A continue the game had not finished when it was closed is the game's
// business: the generator's board leaves it alone and keeps running.
TEST_F(TetrimoGeneratorScene, APendingContinueOfTheGameIsLeftForTheGame) {
    PlayerPrefs::SetInt("tryToExecuteClearBlock", 1);
    PlayerPrefs::SetInt("watchAdsVideoFinish", 1);
    // SetUp has already opened the scene once, before these values existed; loading it again lets
    // the board start with them set.
    Open();
    Frames(3);
    Click({0, 0});
    EXPECT_TRUE(CellAt({0, 0})->isFilled);
    // Still 1 means the request was not consumed, and a count of 0 means no watched video was
    // booked for it.
    EXPECT_EQ(PlayerPrefs::GetInt("tryToExecuteClearBlock", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("adsVideoWatchedTimes", 0), 0);
}

// An author clicks each shipped shape on the board, generates, exports, and
// renames the file and sets its weight: the game loads it as the shipped template.
TEST_F(TetrimoGeneratorScene, EveryShippedTemplateIsReproducedByClickingItsCells) {
    auto shipped = Resources::LoadAll<GameObject>("Tetrimos");
    // Keeps the loop from passing on an empty or partly loaded folder. Adding or removing a
    // shipped template means changing this number.
    ASSERT_EQ(shipped.size(), 19u);
    fs::path exported = dataDir / "Tetrimos" / "New Generated Tetrimo (RENAME).json";
    for (GameObject* original : shipped) {
        SCOPED_TRACE(original->name);
        Open();   // a fresh board, nothing selected
        // Starts away from the board's corner, so a board offset left in the generated block
        // positions would show up as a mismatch.
        std::vector<Cell> cells = CellsOf(*original->GetComponent<Tetrimo>(), 1, 2);
        std::reverse(cells.begin(), cells.end());   // the last block first: the order must not matter
        for (Cell c : cells) Click(c);
        Press("GenerateButton");
        Press("ExportButton");

        // Parsing throws when the file is missing or broken, which fails the test. The stream is a
        // temporary and is closed before the file is removed.
        nlohmann::json entry = nlohmann::json::parse(std::ifstream(exported));
        // Frees the name for the next round; otherwise the next export would be numbered 2 and
        // this path would still hold the old shape.
        fs::remove(exported);
        // Name and weight are the only values filled in by hand; all the others compared below
        // must come from the generator.
        entry["name"] = original->name;
        for (auto& component : entry["components"])
            if (component["type"] == "Tetrimo") component["fields"]["weight"] = original->GetComponent<Tetrimo>()->weight;
        fs::path renamed = dataDir / (original->name + ".json");
        // The temporary stream is flushed and closed at the end of the statement, so the loader
        // reads a complete file.
        std::ofstream(renamed) << entry.dump(2);

        GameObject* reproduced = SceneLoader::LoadTemplateFile(renamed.string());
        EXPECT_EQ(reproduced->name, original->name);
        EXPECT_EQ(reproduced->GetComponent<Tetrimo>()->weight, original->GetComponent<Tetrimo>()->weight);
        // Block names and their order are part of the shape, so this also proves that clicking in
        // reverse did not change the numbering.
        EXPECT_EQ(ShapeOf(reproduced), ShapeOf(original));
    }
}
