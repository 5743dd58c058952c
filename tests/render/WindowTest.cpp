// The desktop window's event pump, with SDL's dummy video driver so it runs
// without a display: platform events pushed into SDL come out as the game's
// input in the next frame. This test speaks SDL because the window does.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/render/RenderFixture.h"
#include "runtime/backend/desktop/SdlStartMemory.h"
#include "runtime/core/Application.h"
#include "runtime/window/Window.h"

namespace {
class WindowTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Renderer::Uninstall();
        const char* old = std::getenv("SDL_VIDEODRIVER");
        previousDriver = old ? old : "";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(Window::Open("Block Puzzle test"));
        ASSERT_TRUE(Renderer::Install(false));
    }
    void TearDown() override {
        Window::Close();
        if (previousDriver.empty()) unsetenv("SDL_VIDEODRIVER");
        else setenv("SDL_VIDEODRIVER", previousDriver.c_str(), 1);
        Application::ClearQuit();
        RenderFixture::TearDown();
    }

    static SDL_Point WindowPointOf(Vector2 screen) {
        Vector2 size = Window::Size();
        return {(int)std::lround(screen.x * size.x / 720), (int)std::lround((1280 - screen.y) * size.y / 1280)};
    }
    static void PushMouse(Uint32 type, Vector2 screen, Uint32 which = 0) {
        SDL_Point p = WindowPointOf(screen);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which, e.motion.x = p.x, e.motion.y = p.y;
        } else {
            e.button.which = which, e.button.button = SDL_BUTTON_LEFT, e.button.x = p.x, e.button.y = p.y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&e);
    }
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 42, e.tfinger.fingerId = finger, e.tfinger.x = x, e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static const Touch* Finger(int id) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }
    std::string previousDriver;
};
}  // namespace

TEST_F(WindowTest, OpensPortraitAndDrawsIntoTheWindow) {
    EXPECT_TRUE(Window::IsOpen());
    Vector2 size = Window::Size();
    EXPECT_NEAR(size.x / size.y, 720.0f / 1280, 0.01f);
    EXPECT_FALSE(Renderer::IsHeadless());
    AddCamera();
    AddSprite("Red", Solid({1, 0, 0, 1}), {});
    Frames(1);
    auto pixels = Renderer::CaptureScreen();
    ASSERT_EQ(pixels.size(), 720u * 1280u * 4u) << "screenshots keep the logical size";
    EXPECT_TRUE(Near(PixelAt(pixels, 360, 640), {1, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 20, 20), kBackground));
}

// The window has SDL read the display's first events as it opens (quick
// while no other thread runs), but handling them is the first frame's: none
// is taken from the queue before it.
TEST_F(WindowTest, TheEventsOfTheWindowsOpeningAreLeftForTheFirstFrame) {
    SDL_Event e;
    EXPECT_GT(SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 0);
    Frames(1);
    EXPECT_EQ(SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 0);
}

TEST_F(WindowTest, TheMouseIsFingerZeroWhileTheButtonIsHeld) {
    PushMouse(SDL_MOUSEMOTION, {100, 100});   // not held: no finger
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    PushMouse(SDL_MOUSEBUTTONDOWN, {360, 640});
    Frames(1);
    ASSERT_NE(Finger(0), nullptr);
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Began);
    EXPECT_NEAR(Finger(0)->position.x, 360, 2);
    EXPECT_NEAR(Finger(0)->position.y, 640, 2);
    PushMouse(SDL_MOUSEMOTION, {400, 300});
    Frames(1);
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Moved);
    EXPECT_NEAR(Finger(0)->position.y, 300, 2);
    PushMouse(SDL_MOUSEBUTTONUP, {400, 300});
    Frames(1);
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Ended);
}

TEST_F(WindowTest, TouchFingersAreNumberedFromOneAndTheirMadeUpMouseIsIgnored) {
    PushFinger(SDL_FINGERDOWN, 0x7FFF00001234LL, 0.5f, 0.75f);
    PushMouse(SDL_MOUSEBUTTONDOWN, {360, 320}, SDL_TOUCH_MOUSEID);
    Frames(1);
    EXPECT_EQ(Finger(0), nullptr) << "SDL's mouse copy of the touch";
    ASSERT_NE(Finger(1), nullptr);
    EXPECT_EQ(Finger(1)->position, Vector2(360, 320));
    PushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    PushFinger(SDL_FINGERMOTION, 0x7FFF00001234LL, 0.5f, 0.5f);
    Frames(1);
    ASSERT_NE(Finger(2), nullptr);
    EXPECT_EQ(Finger(1)->position, Vector2(360, 640));
    PushFinger(SDL_FINGERUP, 0x7FFF00001234LL, 0.5f, 0.5f);
    Frames(1);
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Ended);
}

TEST_F(WindowTest, KeysArriveByLowerCaseNameAndClosingAsksToQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_FALSE(Application::IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frames(1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(WindowTest, AfterTheWindowClosesFramesDrawIntoMemory) {
    Window::Close();
    EXPECT_FALSE(Window::IsOpen());
    EXPECT_TRUE(Renderer::IsHeadless());
    AddCamera();
    AddSprite("Red", Solid({1, 0, 0, 1}), {});
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(360, 640), {1, 0, 0}));
}

// The first frame's large textures come from memory mapped in ahead (drawing
// in software, each is a surface in memory) and draw as any other texture.
TEST_F(WindowTest, TheFirstFramesLargeTexturesComeFromMemoryMappedInAheadAndDrawTheSame) {
    SdlStartMemory::Open(8u << 20);
    for (int i = 0; i < 2000 && !SdlStartMemory::Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(SdlStartMemory::Ready());
    AddCamera();
    GameObject* ahead = AddSprite("Ahead", Solid({0.2f, 0.6f, 0.9f, 1}, 400, 400), {-1.5f, 0, 0})->gameObject();
    Frames(1);   // its first present closes the block
    EXPECT_EQ(SdlStartMemory::BlocksInUse(), 1) << "the 400 x 400 texture's surface";
    auto first = Renderer::CaptureScreen();
    EXPECT_TRUE(Near(PixelAt(first, 210, 640), {0.2f, 0.6f, 0.9f}));

    // The same picture from the C library's memory, in the same place.
    DestroyImmediate(ahead);
    AddSprite("Later", Solid({0.2f, 0.6f, 0.9f, 1}, 400, 400), {-1.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(SdlStartMemory::BlocksInUse(), 1) << "closed: nothing more from it";
    EXPECT_EQ(Renderer::CaptureScreen(), first);
}
