// The window's install, with SDL's dummy drivers so it runs without a display.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Backends.h"
#include "runtime/window/Window.h"
#include "tests/support/RuntimeFixture.h"

namespace fs = std::filesystem;

namespace {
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
    EXPECT_GT(installed, before) << "the install starts its threads (fonts, platform) after the window";
}
