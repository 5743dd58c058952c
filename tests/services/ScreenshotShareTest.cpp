// Screenshot sharing in the real game: the board's screenshot and the share
// sticker made when the game-over screen opens, the share itself, the screen
// captures and ScreenArea.
#include "../screens/ScreensTest.h"

#include "runtime/core/GameObject.h"
#include "game/TavrinGameManager.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/platform/Platform.h"
#include <filesystem>

#include "runtime/render/Camera.h"
#include "runtime/render/PngCodec.h"
#include "runtime/ui/Text.h"
#include "runtime/render/Renderer.h"
#include "screens/GUIManager.h"
#include "services/ScreenArea.h"
#include "services/ScreenshotShareManager.h"
#include "services/ShareSticker.h"
#include "runtime/ui/RawImage.h"

namespace {
constexpr const char* kShareText = "Download now on the appstore!";
constexpr int kCaptureFrames = 6;   // two stages of two end-of-frame waits each, and a frame to spare

// Dereferences the instance, so it may be called only once the game has been launched.
ScreenshotShareManager& Manager() { return *ScreenshotShareManager::instance; }

// Averages a square of (2 * radius + 1) pixels a side, so radius 2 takes 25 samples. This evens
// out small differences left by scaling one picture into another. The square is not clipped: the
// caller keeps it inside the texture.
Color Average(const Texture2D& t, int cx, int cy, int radius) {
    Color sum{0, 0, 0, 0};
    int n = 0;
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x, ++n) {
            Color c = t.GetPixel(x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

bool Near(Color a, Color b, float tolerance = 0.08f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

// The colour type in a PNG's header: 2 for RGB, 6 for RGBA.
int PngColourType(const std::vector<uint8_t>& png) { return png.size() > 25 ? png[25] : -1; }

class ScreenshotSharing : public ScreensTest {
protected:
    // These tests read back real pixels, so a renderer is installed before any of them launches
    // the game.
    void SetUp() override {
        ScreensTest::SetUp();
        Renderer::Install(true);
    }
    // The game is torn down while the renderer still exists, and only then is the renderer
    // removed.
    void TearDown() override {
        ScreensTest::TearDown();
        Renderer::Uninstall();
    }
    // A finished game of `score` on a board with a few blocks, and its game-over screen open.
    void OpenTheGameOverScreen(int score) {
        // The save must be written before Launch, which reads it. The screenshots begin when the
        // screen opens, so the score is set before that and the capture frames come last.
        SaveGame(BoardText({{0, 0}, {3, 4}, {7, 7}}, "Square x1"), "Square x1,Square x3,Square x3,", score);
        Launch();
        Frames(1);
        ScoreHandler::instance->score = score;
        GUIManager::instance->ShowGameOverGUI();
        Frames(kCaptureFrames);
    }
    static RawImage* Preview() { return Object("GUI/GameOverGUI/Panel/Preview")->GetComponent<RawImage>(); }
    static nlohmann::json Shares() { return Platform::share().CallsAsJson(); }
};
}  // namespace

TEST_F(ScreenshotSharing, TheGameOverScreenPreviewsTheBoardAndSharesTheStickerWithTheText) {
    OpenTheGameOverScreen(1241);
    Texture2D* board = Manager().mainScreenshot;
    Texture2D* sticker = Manager().shareStickerScreenshot;
    ASSERT_NE(board, nullptr);
    ASSERT_NE(sticker, nullptr);
    // The preview refers to the manager's own texture and not to a copy, so the two share one
    // lifetime.
    EXPECT_EQ(Preview()->texture.get(), board);
    EXPECT_TRUE(Preview()->enabled());
    EXPECT_EQ(board->width(), 600);
    EXPECT_EQ(sticker->width(), 720);
    EXPECT_EQ(sticker->height(), 960);
    EXPECT_EQ(board->format, TextureFormat::RGBA32);
    EXPECT_TRUE(board->mipChain);
    // The camera and the sticker are active only for the capture. Left on, they would go on being
    // drawn in the game.
    EXPECT_FALSE(Manager().screenshotCamera->gameObject()->activeSelf()) << "the cameras are off after the capture";
    EXPECT_FALSE(Manager().shareSticker->gameObject()->activeSelf());

    Click("GUI/GameOverGUI/Panel/ShareButton");
    Frames(2);
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0]["text"], kShareText);
    EXPECT_EQ(Shares()[0]["imageWidth"], 720);
    EXPECT_EQ(Shares()[0]["imageHeight"], 960);
    // Encoding the same pixels again gives the same number of bytes, so equal sizes tie the shared
    // picture to this sticker without comparing the contents.
    EXPECT_EQ(Shares()[0]["imageBytes"], sticker->EncodeToPNG().size()) << "the sticker's own picture";
}

// The sticker shows the board's screenshot in its placeholder (560 x 560 around
// (360, 460) from the top; the screenshot is 600 x 600): points of the board read
// the same in both pictures, while the logo's row is the sticker's own.
TEST_F(ScreenshotSharing, TheStickerHoldsTheBoardsScreenshot) {
    OpenTheGameOverScreen(300);
    const Texture2D& board = *Manager().mainScreenshot;
    const Texture2D& sticker = *Manager().shareStickerScreenshot;
    for (auto [x, y] : {std::pair{300, 300}, {120, 120}, {480, 480}, {200, 400}, {560, 60}}) {
        // Maps a board pixel into the placeholder, whose top left corner is (80, 180): the centre
        // (300, 300) lands on (360, 460), and (560, 60) on (602, 236). Integer division drops up
        // to a pixel, which the averaging over 5 x 5 pixels absorbs.
        const int sx = 80 + x * 560 / 600, sy = 180 + y * 560 / 600;
        EXPECT_TRUE(Near(Average(board, x, y, 2), Average(sticker, sx, sy, 2))) << "board (" << x << ", " << y << ")";
    }
    // The counter-check: two pictures of one flat colour would pass every comparison above. The
    // tolerance is tightened to 0.01 so that even a slight difference counts.
    EXPECT_FALSE(Near(Average(sticker, 190, 60, 2), Average(board, 100, 20, 2), 0.01f));
    EXPECT_EQ(PngColourType(sticker.EncodeToPNG()), 6) << "an off-screen capture keeps its alpha";
}

TEST_F(ScreenshotSharing, EveryOpeningMakesFreshScreenshotsAndDropsTheOld) {
    OpenTheGameOverScreen(100);
    // A Ref does not keep its texture alive: it tests false once the object is destroyed. That is
    // what lets the checks below see that the old pictures are gone, where plain pointers would
    // dangle.
    Ref<Texture2D> firstBoard = Manager().mainScreenshot, firstSticker = Manager().shareStickerScreenshot;
    ASSERT_TRUE(firstBoard && firstSticker);
    // The screen is closed for a frame first, so that the second call is a real opening and starts
    // a new capture.
    Object("GUI/GameOverGUI")->SetActive(false);
    Frames(1);
    GUIManager::instance->ShowGameOverGUI();
    Frames(kCaptureFrames);
    EXPECT_TRUE(Manager().mainScreenshot && Manager().shareStickerScreenshot);
    EXPECT_FALSE(firstBoard) << "the old pictures are gone";
    EXPECT_FALSE(firstSticker);
    EXPECT_EQ(Preview()->texture.get(), Manager().mainScreenshot.get());
}

TEST_F(ScreenshotSharing, NothingIsSharedBeforeAStickerExists) {
    Launch();
    Frames(1);
    // With no game-over screen opened there is no sticker yet. The share then ends without calling
    // the platform, where an empty picture would have shown up as one call.
    TavrinGameManager::instance->StartCoroutine(Manager().share(kShareText));
    Frames(2);
    EXPECT_TRUE(Shares().empty());
}

TEST_F(ScreenshotSharing, WithoutTheStickerTheWholeScreenIsSharedInRgb) {
    Launch();
    Frames(1);
    // Takes the other path through share: the picture is the whole 720 x 1280 screen, taken on the
    // spot, so no game-over screen has to come first.
    Manager().useSticker = false;
    TavrinGameManager::instance->StartCoroutine(Manager().share(kShareText));
    Frames(2);
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0]["imageWidth"], 720);
    EXPECT_EQ(Shares()[0]["imageHeight"], 1280);
    std::unique_ptr<Texture2D> screen = ScreenshotShareManager::TakeScreenshotFromEntireScreen();
    EXPECT_EQ(screen->format, TextureFormat::RGB24);
    EXPECT_FALSE(screen->mipChain);
    EXPECT_EQ(PngColourType(screen->EncodeToPNG()), 2);
    // Without a board screenshot the empty vector stands in, and PngColourType answers -1 for
    // anything too short to hold a header.
    EXPECT_EQ(PngColourType(Manager().mainScreenshot ? Manager().mainScreenshot->EncodeToPNG() : std::vector<uint8_t>{}), -1)
        << "no game-over screen, no board screenshot";
}

// The main camera shows 100 pixels per world unit: a box 3.007 units wide is 300.7 pixels.
TEST_F(ScreenshotSharing, AScreenAreaReportsItsCornersAndTruncatedSize) {
    Launch();
    Frames(1);
    GameObject* go = GameObject::Create("Area");
    // With the screen's centre at (360, 640), the point (1, -2) falls on pixel (460, 440), counted
    // from the bottom left.
    go->transform()->localPosition = {1, -2, 0};
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {3.007f, 1.5f};
    // Added last, after the box has its size: the checks follow with no frame in between, so the
    // area must already have measured the box.
    auto* area = go->AddComponent<ScreenArea>();
    // The size is cut to whole pixels, 300.7 to 300, while the corners keep their fractions: the
    // left edge is 460 - 150.35 = 309.65 and the right edge 610.35.
    EXPECT_EQ(area->width, 300);
    EXPECT_EQ(area->height, 150);
    EXPECT_NEAR(area->bottomLeft.x, 360 + 100 - 150.35f, 0.01f);
    EXPECT_NEAR(area->bottomLeft.y, 640 - 200 - 75, 0.01f);
    EXPECT_NEAR(area->topRight.x, 360 + 100 + 150.35f, 0.01f);
    std::unique_ptr<Texture2D> part = ScreenshotShareManager::TakeScreenshotFromScreenArea(area);
    EXPECT_EQ(part->width(), 300);
    EXPECT_EQ(part->height(), 150);
    EXPECT_EQ(part->format, TextureFormat::RGB24);
    EXPECT_EQ(ScreenshotShareManager::TakeScreenshotFromScreenArea(nullptr)->width(), 720) << "no area: the whole screen";
}

// The desktop share: a new numbered picture per share, and a notice that names it.
TEST_F(ScreenshotSharing, OnTheDesktopEachShareIsANewPngNamedInANotice) {
    // The process id keeps test runs that go on at the same time out of each other's directory,
    // where the numbering of the pictures would clash.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("share_test_" + std::to_string(getpid()));
    Platform::InstallDesktop(dir.string());
    OpenTheGameOverScreen(512);
    // The second share comes a few frames after the first, while the first notice would still be
    // up. The object found must then already carry the second file's name.
    for (int share = 1; share <= 2; ++share) {
        Click("GUI/GameOverGUI/Panel/ShareButton");
        Frames(2);
        const std::string file = (dir / ("shared_screenshot_" + std::to_string(share) + ".png")).string();
        int w = 0, h = 0;
        // Four bytes for each pixel of the 720 x 960 sticker, whatever the colour type of the
        // file.
        EXPECT_EQ(PngCodec::Decode(file, w, h).size(), 720u * 960u * 4u) << file;
        GameObject* notice = GameObject::Find("ShareNotice/Box/Message");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->GetComponent<Text>()->text, "Picture saved: " + file + "\nThe text is on the clipboard.");
    }
    // Has to outlast the notice: at 60 frames a second, 4 s are 240 frames, which leaves 10 to
    // spare.
    Frames(250);
    EXPECT_EQ(GameObject::Find("ShareNotice"), nullptr) << "the notice goes after 4 s";
    std::filesystem::remove_all(dir);
}
