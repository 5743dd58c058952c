// The window's install, with SDL's dummy drivers so it runs without a display.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Backends.h"
#include "runtime/ui/FontRasterizer.h"
#include "runtime/ui/Text.h"
#include "runtime/window/Window.h"
#include "tests/support/RuntimeFixture.h"

namespace fs = std::filesystem;

namespace {
bool FontsLibraryLoaded() {
    void* handle = dlopen("libSDL2_ttf-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

size_t ThreadsNow() {
    size_t n = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator("/proc/self/task")) ++n;
    return n;
}
}  // namespace

// The display is set up by a program that has started no thread yet (the
// C library's file locking would slow it), and what the caller starts beside
// the window starts as soon as the window is open, before the rest installs.
TEST(BackendsTest, TheWindowOpensBeforeAnyThreadAndTheCallerIsToldAtOnce) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path data = fs::temp_directory_path() / ("bp-backends-" + std::to_string(::getpid()));
    fs::create_directories(data);
    Debug::SetQuiet(true);
    size_t before = ThreadsNow();
    size_t atOpen = 0;
    int told = 0;
    bool openWhenTold = false;
    std::string error;
    ASSERT_TRUE(Backends::Install(false, data.string(), HouseAdsSettings{}, [&] {
        ++told;
        atOpen = ThreadsNow();
        openWhenTold = Window::IsOpen();
    }, error)) << error;
    size_t installed = ThreadsNow();
    Backends::Uninstall();
    fs::remove_all(data);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(openWhenTold);
    EXPECT_EQ(atOpen, before);
    EXPECT_GT(installed, before) << "the install starts its threads (the platform's) after the window";
}

// The first frame's text needs the fonts' library: the window loads it with
// SDL, before the display's setup, while no other thread exists (loaded on a
// thread beside the pictures' decoding, it took several times as long).
TEST(BackendsTest, TheWindowOpensWithTheFontsLibraryLoadedAndItsTextIsDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path data = fs::temp_directory_path() / ("bp-backends-fonts-" + std::to_string(::getpid()));
    fs::create_directories(data);
    Debug::SetQuiet(true);
    ASSERT_FALSE(FontsLibraryLoaded()) << "this test needs a process that has not loaded it yet";
    bool loadedAtOpen = false;
    std::string error;
    ASSERT_TRUE(Backends::Install(false, data.string(), HouseAdsSettings{}, [&] { loadedAtOpen = FontsLibraryLoaded(); },
                                  error)) << error;
    FontRasterizer::Font font = FontRasterizer::Get().Open(Text::kDefaultFontPath, 20);
    int width = 0, height = 0;
    std::vector<uint8_t> line = FontRasterizer::Get().RenderLine(font, "LOADING", width, height);
    Backends::Uninstall();
    fs::remove_all(data);
    EXPECT_TRUE(loadedAtOpen);
    ASSERT_NE(font, nullptr);
    EXPECT_GT(width, 0);
    EXPECT_EQ(line.size(), (size_t)width * height);
}
