// While a library loads, the dynamic loader's lock is held from start to end
// (a headless start loads the fonts' one on a thread, beside the first
// scene's build). Whatever the Game scene's build and first frame do on a
// thread new to them must not wait for that lock: a thread_local with a
// destructor, met first there, would (ThreadOwn.h).
#include "GameTest.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "board/Grid.h"
#include "runtime/ui/FontRasterizer.h"
#include "runtime/ui/Text.h"

namespace {
// Loads the holding library on a thread; the lock is held from Hold() until Release().
class LibraryLoadingAside {
public:
    void Hold() {
        ASSERT_EQ(pipe(started), 0);
        ASSERT_EQ(pipe(release), 0);
        setenv("BLOCKPUZZLE_HOLD_PIPES", (std::to_string(started[1]) + " " + std::to_string(release[0])).c_str(), 1);
        loading = std::thread([this] { handle = dlopen(BLOCKPUZZLE_HOLDS_THE_LOADER, RTLD_NOW | RTLD_LOCAL); });
        char byte = 0;
        ASSERT_EQ(read(started[0], &byte, 1), 1) << "the library's constructor never ran: " << BLOCKPUZZLE_HOLDS_THE_LOADER;
    }
    void Release() {
        char byte = 1;
        ASSERT_EQ(write(release[1], &byte, 1), 1);
    }
    // After Release: whether the hold had run out before it (someone waited for the lock).
    bool RanOut() {
        loading.join();
        unsetenv("BLOCKPUZZLE_HOLD_PIPES");
        for (int fd : {started[0], started[1], release[0], release[1]}) close(fd);
        if (!handle) return true;
        return *static_cast<int*>(dlsym(handle, "blockpuzzle_hold_ran_out")) != 0;
    }

private:
    int started[2] = {-1, -1};
    int release[2] = {-1, -1};
    std::thread loading;
    void* handle = nullptr;
};
}  // namespace

TEST_F(GameTest, TheGameScenesBuildAndFirstFrameDoNotWaitForALibraryLoadingOnAnotherThread) {
    // The first frame's text needs the fonts' library, which is loaded first.
    FontRasterizer::Get().Open(Text::kDefaultFontPath, 32);
    // A saved game, so the first frame also tests the hand against the board.
    SaveGame(BoardText(Checkerboard(), "Square x1"), "Square x1,Square x3,Square x3,", 30);

    LibraryLoadingAside library;
    library.Hold();
    std::atomic<bool> frameDone{false};
    std::thread start([&] {   // a thread that has built nothing before
        Launch();
        Frames(1);
        frameDone = true;
        library.Release();
    });
    start.join();
    EXPECT_TRUE(frameDone);
    EXPECT_FALSE(library.RanOut()) << "the scene's build or its first frame waited for the library being loaded";
    EXPECT_NE(Grid::instance, nullptr);
}
