// Scene loading by name: direct, reloaded, asynchronous with and without held
// activation, and loads that overtake one another. Every case ends with the
// scene named, the operation in a final state and a line in the log.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "runtime/core/Fatal.h"
#include "runtime/core/Application.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "support/RuntimeFixture.h"

namespace fs = std::filesystem;

namespace {
// The game's resources and its fixture scene, next to an empty scene of the
// test's own.
class SceneLoading : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Application::SetHeadless(true);
        // The process id keeps test processes running side by side out of each other's folder.
        // What an earlier run with the same id left behind is removed first.
        root = fs::temp_directory_path() / ("bp-scenes-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        // The resources are linked instead of copied. remove_all in TearDown deletes the link
        // itself and does not follow it into the game's assets.
        fs::create_directory_symlink(fs::path(BLOCKPUZZLE_DEFAULT_ASSETS_DIR) / "Resources", root / "Resources");
        fs::copy_file(fs::path(BLOCKPUZZLE_DEFAULT_ASSETS_DIR) / "scenes/Fixture.json", root / "scenes/Fixture.json");
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before the scene is loaded below.
        std::ofstream(root / "scenes/Empty.json") << R"({"objects": [{"name": "Nothing"}]})";
        Resources::SetAssetsDir(root.string());
        // One asset per frame stretches an asynchronous load over several frames, so that its
        // progress can be watched. It is set again here since one of the tests raises it.
        SceneManager::SetAsyncAssetsPerFrame(1);
        SceneManager::LoadSceneNow("Empty");
    }
    void TearDown() override {
        // The base class cleans up first, while the folder still exists. Then the assets path goes
        // back to the default, and the folder is deleted last, when the path no longer points to
        // it.
        RuntimeFixture::TearDown();
        Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
        fs::remove_all(root);
    }
    fs::path root;

    static GameObject* Root(const std::string& name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject* go) {
            // ForEachObject visits the remaining objects too, so the check on found keeps the
            // first match. Children of the same name are passed over, and the result is null if
            // there is no such root.
            if (!found && go->name == name && !go->transform()->parent()) found = go;
        });
        return found;
    }
    static bool FixtureShown() { return Root("Blocks") != nullptr; }
    static std::string Active() { return SceneManager::GetActiveSceneName(); }

};
}

TEST_F(SceneLoading, ADirectLoadOrAReloadReplacesTheSceneAtTheEndOfTheFrame) {
    struct Case {
        const char* what;
        void (*ask)();
    };
    const Case cases[] = {
        {"load by name", [] { SceneManager::LoadScene("Fixture"); }},
        {"reload", [] {
             // Loaded at once, so that the old "Blocks" is already there when the reload is asked
             // for.
             SceneManager::LoadSceneNow("Fixture");
             SceneManager::ReloadActiveScene();
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::LoadSceneNow("Empty");
        Debug::ClearRecent();
        c.ask();
        // Null in the first case, where the empty scene is still shown, and the old object in the
        // reload case. As the request waits for the end of the frame, this is read before anything
        // is replaced.
        GameObject* before = Root("Blocks");
        Frames(1);
        EXPECT_EQ(Active(), "Fixture");
        ASSERT_TRUE(FixtureShown());
        EXPECT_NE(Root("Blocks"), before) << "a fresh copy of the scene";
        EXPECT_FALSE(SceneManager::HasPendingLoad());
        EXPECT_TRUE(Debug::HasLine("Scene \"Fixture\" loaded"));
    }
}

TEST_F(SceneLoading, AnAsynchronousLoadReportsItsProgressFrameByFrame) {
    auto op = SceneManager::LoadSceneAsync("Fixture");
    EXPECT_EQ(op->progress, 0);
    Frames(1);
    // With one asset per frame the first step is 1/n for n assets. A step of 0.25 gives n = 4: the
    // loop checks 0.5 and 0.75 with the old scene still active, and the frame after it loads the
    // fourth asset and switches. Rounding is needed because 1/step is seldom an exact whole number
    // in floating point.
    float step = op->progress;
    ASSERT_GT(step, 0);
    ASSERT_LT(step, 1) << "the fixture names several sprites, one loaded per frame";
    int n = (int)std::lround(1 / step);
    for (int k = 2; k < n; ++k) {
        Frames(1);
        EXPECT_NEAR(op->progress, k * step, 1e-4);
        EXPECT_FALSE(op->isDone);
        EXPECT_EQ(Active(), "Empty");
    }
    Frames(1);
    EXPECT_TRUE(op->isDone) << "not held back: it replaces the scene in the frame its last asset loads";
    EXPECT_FALSE(op->cancelled);
    EXPECT_EQ(op->progress, 1);
    EXPECT_EQ(Active(), "Fixture");
    EXPECT_TRUE(FixtureShown());
    EXPECT_TRUE(Debug::HasLine("Scene \"Fixture\" loaded"));
}

TEST_F(SceneLoading, AHeldBackLoadWaitsLoadedUntilActivationIsAllowed) {
    SceneManager::SetAsyncAssetsPerFrame(100);
    auto op = SceneManager::LoadSceneAsync("Fixture");
    op->allowSceneActivation = false;
    // At 100 assets per frame the loading ends long before these 30 frames do, so what keeps the
    // scene back is the flag alone: progress is 1 while isDone stays false.
    Frames(30);
    EXPECT_EQ(op->progress, 1) << "everything is loaded";
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(Active(), "Empty");
    EXPECT_FALSE(FixtureShown());
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Active(), "Fixture");
    EXPECT_TRUE(FixtureShown());
}

TEST_F(SceneLoading, ActivationAllowedBeforeTheLoadEndsWaitsForItsLastAsset) {
    auto op = SceneManager::LoadSceneAsync("Fixture");
    op->allowSceneActivation = false;
    Frames(1);
    int n = (int)std::lround(1 / op->progress);
    // At least three assets are needed, so that a frame remains between allowing the activation
    // and the last asset.
    ASSERT_GT(n, 2);
    op->allowSceneActivation = true;
    // Together with the first frame this makes n - 1, one asset short. For n = 4 it is 1 + 2 = 3
    // frames, and the single frame below brings the fourth asset and the switch.
    Frames(n - 2);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(Active(), "Empty");
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Active(), "Fixture");
}

TEST_F(SceneLoading, ALoadThatOvertakesAnotherEndsItInALoggedState) {
    struct Case {
        const char* what;
        bool firstIsHeld;      // the asynchronous load asked first is held back
        bool secondIsDirect;   // the load asked after it is LoadScene, else LoadSceneAsync
    };
    const Case cases[] = {
        {"LoadScene over a held-back load", true, true},
        {"LoadScene over a load still under way", false, true},
        {"an allowed asynchronous load over a held-back one", true, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is on screen and is also the scene the losing load asks for, so seeing it
        // gone proves that "Empty" replaced it.
        SceneManager::LoadSceneNow("Fixture");
        SceneManager::SetAsyncAssetsPerFrame(1);
        Debug::ClearRecent();
        auto first = SceneManager::LoadSceneAsync("Fixture");
        first->allowSceneActivation = !c.firstIsHeld;
        Frames(1);
        ASSERT_FALSE(first->isDone);
        // Stays null when the second load is direct, since LoadScene gives no operation to look
        // at.
        std::shared_ptr<AsyncOperation> second;
        if (c.secondIsDirect) SceneManager::LoadScene("Empty");
        else second = SceneManager::LoadSceneAsync("Empty");
        // One frame is enough for either kind of second load: the empty scene names no assets to
        // wait for.
        Frames(1);
        EXPECT_EQ(Active(), "Empty");
        EXPECT_FALSE(FixtureShown());
        EXPECT_TRUE(first->isDone) << "nobody waits for ever on the load that lost";
        // A load that lost is both done and cancelled, so code waiting on isDone has to look at
        // cancelled to tell it from a load that succeeded.
        EXPECT_TRUE(first->cancelled);
        if (second) {
            EXPECT_TRUE(second->isDone);
            EXPECT_FALSE(second->cancelled);
        }
        EXPECT_TRUE(Debug::HasLine("Scene load of \"Fixture\" given up: \"Empty\" was loaded first"));
        EXPECT_TRUE(Debug::HasLine("Scene \"Empty\" loaded"));
        EXPECT_FALSE(SceneManager::HasPendingLoad());
        // Gives the loser time to load its remaining assets and switch, if it were still alive.
        Frames(60);
        EXPECT_EQ(Active(), "Empty") << "the load that lost never comes back";
    }
}

TEST_F(SceneLoading, OfTwoDirectLoadsInOneFrameTheFirstWinsAndTheOtherIsLogged) {
    Debug::ClearRecent();
    SceneManager::LoadScene("Fixture");
    SceneManager::LoadScene("Empty");
    Frames(1);
    // Direct loads in one frame are settled by order of request: the later one is dropped and
    // logged, not put off to the next frame, as the five further frames confirm.
    EXPECT_EQ(Active(), "Fixture");
    EXPECT_TRUE(Debug::HasLine("Scene load of \"Empty\" dropped: \"Fixture\" was loaded first"));
    Frames(5);
    EXPECT_EQ(Active(), "Fixture");
}

TEST_F(SceneLoading, AnAsynchronousLoadOfAMissingSceneFailsAtOnceNamingTheFile) {
    try {
        // The missing file is found inside the call, before an operation is handed back, so the
        // caller gets the error here and not from a later frame.
        SceneManager::LoadSceneAsync("NoSuchScene");
        FAIL() << "no error";
    } catch (const SceneFileError& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchScene.json"), std::string::npos) << e.what();
    }
    // The failed request must leave nothing queued.
    EXPECT_FALSE(SceneManager::HasPendingLoad());
}
