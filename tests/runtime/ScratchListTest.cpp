// Scratch lists keep their room per thread: a list given back is taken again
// on the same thread only, and threads that start later get lists of their own.
#include <gtest/gtest.h>

#include <thread>

#include "runtime/core/ScratchList.h"

namespace {
struct OnlyHere {
    int value;
};
}  // namespace

TEST(ScratchList, EachThreadTakesBackOnlyTheRoomItGaveBack) {
    std::vector<OnlyHere> mine = Scratch<OnlyHere>::Take();
    mine.reserve(100);
    Scratch<OnlyHere>::GiveBack(std::move(mine));

    size_t seenByAnother = 1;
    std::thread another([&] {
        std::vector<OnlyHere> theirs = Scratch<OnlyHere>::Take();
        seenByAnother = theirs.capacity();
        theirs.reserve(7);
        Scratch<OnlyHere>::GiveBack(std::move(theirs));
        std::vector<OnlyHere> again = Scratch<OnlyHere>::Take();
        seenByAnother += again.capacity() >= 7 ? 1000 : 0;
    });
    another.join();
    EXPECT_EQ(seenByAnother, 1000u) << "the other thread starts empty and takes back its own room";

    std::vector<OnlyHere> back = Scratch<OnlyHere>::Take();
    EXPECT_GE(back.capacity(), 100u);
    EXPECT_TRUE(back.empty());
    std::vector<OnlyHere> none = Scratch<OnlyHere>::Take();
    EXPECT_EQ(none.capacity(), 0u) << "one list given back, one taken";
    {
        ScratchList<OnlyHere> nested;   // a scope's list goes back at its end
        nested.list.reserve(3);
    }
    EXPECT_GE(Scratch<OnlyHere>::Take().capacity(), 3u);
}
