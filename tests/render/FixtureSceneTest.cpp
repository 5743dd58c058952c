// The fixture scene (assets/scenes/Fixture.json): real sprites from the
// game's art, a title and a button, loaded and played headless.
#include <filesystem>

#include "runtime/core/SceneLoader.h"
#include "tests/ui/UIFixture.h"
#include "runtime/ui/Text.h"

namespace {
// Plays a scene loaded from the game's own assets: the test samples the screen where the red block
// stands, taps the button, and samples the same spot again. Setup points the resource directory at
// those assets for one test, and teardown puts the old one back.
class FixtureSceneTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        previous = Resources::AssetsDir();
        Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
        std::string file = SceneManager::FileOf("Fixture");
        // Skipping returns from here, so neither the load nor the test body runs, but TearDown
        // still does and restores the directory saved above.
        if (!std::filesystem::exists(std::string(BLOCKPUZZLE_DEFAULT_ASSETS_DIR) + "/Resources/Sprites/block_red.png"))
            GTEST_SKIP() << "the game's sprites are not generated yet";
        SceneLoader::LoadSceneFile(file);
    }
    void TearDown() override {
        UIFixture::TearDown();
        Resources::SetAssetsDir(previous);
    }
    std::string previous;
};
}  // namespace

TEST_F(FixtureSceneTest, ShowsItsBlocksAndTitleAndTheButtonHidesTheRedBlock) {
    Frames(1);
    GameObject* red = GameObject::Find("Blocks/Red");
    ASSERT_NE(red, nullptr);
    // Kept for both samples, so they compare the same pixel.
    Vector3 at = Camera::main()->WorldToScreenPoint(red->transform()->position());
    Color before = ScreenPixel((int)at.x, (int)at.y);
    EXPECT_GT(before.r, before.b + 0.2f) << "a red block";
    auto* title = GameObject::Find("Canvas/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, "Fixture");
    Vector2 button = GameObject::Find("Canvas/HideRedButton")->GetComponent<RectTransform>()->GetScreenCenter();
    EXPECT_NEAR(button.x, 360, 1e-3f);
    EXPECT_NEAR(button.y, 260, 1e-3f);
    Tap(button, button);
    EXPECT_FALSE(red->activeSelf());
    // The tap only changes the object's state; the pixels show it once another frame is drawn.
    Frames(1);
    Color after = ScreenPixel((int)at.x, (int)at.y);
    EXPECT_FALSE(Near(after, before));
}
