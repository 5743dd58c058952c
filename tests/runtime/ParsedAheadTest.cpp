// Files read ahead must give what reading them then would have given: the
// same value, the same error, and nothing stale once taken or dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/core/Fatal.h"
#include "runtime/core/ParsedAhead.h"
#include "runtime/core/SceneLoader.h"
#include "support/TempFileName.h"

namespace {
// The temporary stream closes at the end of the statement, so the text is in the file before the
// caller goes on.
void Write(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// An empty result means that nothing was thrown. Exceptions of other types pass through and fail
// the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const SceneFileError& e) {
        return e.what();
    }
    return "";
}

class ParsedAheadTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Stops the reading before the files are removed from under it. The missing file is never
        // written, so removing it does nothing.
        ParsedAhead::Stop();
        for (const std::string& f : {good, bad, later, missing}) std::remove(f.c_str());
    }
    const std::string good = TempFileName("ahead-good", ".json");
    const std::string bad = TempFileName("ahead-bad", ".json");
    const std::string later = TempFileName("ahead-later", ".json");
    const std::string missing = TempFileName("ahead-missing", ".json");
};
}  // namespace

TEST_F(ParsedAheadTest, AFileReadAheadGivesItsValueOrItsErrorOnceAndIsReadAgainAfter) {
    Write(good, R"({"objects": [{"name": "A", "position": [1, 2.5]}]})");
    Write(bad, R"({"objects": [)");
    // Taken from the direct reader first, as the measure for the errors read ahead. The checks
    // below make sure they are real messages, since two empty strings would also compare equal.
    const std::string badError = ErrorOf([&] { SceneLoader::ReadFileNow(bad); });
    const std::string missingError = ErrorOf([&] { SceneLoader::ReadFileNow(missing); });
    ASSERT_NE(badError.find("not valid JSON"), std::string::npos);
    ASSERT_NE(missingError.find("cannot open the file"), std::string::npos);
    const nlohmann::json goodValue = SceneLoader::ReadFileNow(good);

    SceneLoader::ReadAhead({good, bad, missing}, [&] { return std::vector<std::string>{later}; });
    Write(later, R"({"listed": true})");   // listed, not yet read: a thread may read it either way
    EXPECT_EQ(SceneLoader::ReadFile(good), goodValue);
    EXPECT_EQ(ErrorOf([&] { SceneLoader::ReadFile(bad); }), badError);
    EXPECT_EQ(ErrorOf([&] { SceneLoader::ReadFile(missing); }), missingError);

    Write(good, R"({"objects": []})");
    EXPECT_EQ(SceneLoader::ReadFile(good), nlohmann::json::parse(R"({"objects": []})")) << "taken once, then read anew";
    ParsedAhead::Stop();
    Write(later, R"({"listed": "changed"})");
    EXPECT_EQ(SceneLoader::ReadFile(later), nlohmann::json::parse(R"({"listed": "changed"})")) << "dropped at the stop";
}

TEST_F(ParsedAheadTest, AFileAskedForBeforeItsReadingBeganIsLeftToTheCallerAndNeverReadByTheThreads) {
    std::mutex lock;
    std::condition_variable released;
    bool release = false;
    // Atomic because the reading threads add to them while the test polls.
    std::atomic<int> reads{0}, readsOfTheLast{0};
    const std::vector<std::string> files = {"one", "two", "three", "four", "five"};
    ParsedAhead::Start(files, nullptr, [&](const std::string& file) {
        ++reads;
        if (file == "five") ++readsOfTheLast;
        std::unique_lock<std::mutex> hold(lock);
        // Holds the thread inside its read until the test lets go. The condition covers a thread
        // that arrives after the notification.
        released.wait(hold, [&] { return release; });
        return nlohmann::json(file);
    });
    // Every thread is held in its first read, so the last file is still waiting.
    while (reads < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asking for a file still in the queue returns nothing and also withdraws it: the count of its
    // reads is still 0 at the end, although the threads were let go on.
    EXPECT_FALSE(ParsedAhead::Take("five").has_value());
    EXPECT_FALSE(ParsedAhead::Take("never asked for").has_value());
    {
        // The flag changes under the lock so that a thread between testing it and falling asleep
        // cannot miss the notification.
        std::lock_guard<std::mutex> hold(lock);
        release = true;
    }
    released.notify_all();
    EXPECT_EQ(ParsedAhead::Take("one"), nlohmann::json("one")) << "waited for";
    EXPECT_EQ(ParsedAhead::Take("two"), nlohmann::json("two"));
    // Has to come before the lock, the condition and the counters go out of scope, because the
    // reading function holds them by reference.
    ParsedAhead::Stop();
    EXPECT_EQ(readsOfTheLast, 0);
    EXPECT_FALSE(ParsedAhead::Take("three").has_value()) << "dropped at the stop";
}
