// Whole games played through the real input path, checked move by move.
#include "../game/GameTest.h"

#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "app/Autoplay.h"
#include "support/TempFileName.h"

using AutoplayInProcess = GameTest;

TEST_F(AutoplayInProcess, PlaysWholeGamesWithoutBreakingAnInvariant) {
    Launch();
    Autoplay autoplay(15);
    // The frame cap turns a game that never ends into a failed assertion instead of a hang; 200000
    // frames at 1/60 s are about 55 minutes of game time.
    for (int frame = 0; frame < 200000 && !autoplay.Done(); ++frame) {
        autoplay.BeforeFrame();
        Engine::RunFrame(1.0 / 60);
    }
    ASSERT_TRUE(autoplay.Done());
    auto result = nlohmann::json::parse(autoplay.ResultJson());
    EXPECT_EQ(result["games"], 15);
    EXPECT_GT(result["moves"].get<int>(), 15 * 5);
    EXPECT_GT(result["refusedDrops"].get<int>(), 0) << "some drops aim to be refused";
    EXPECT_GT(result["linesCleared"].get<int>(), 0);
    EXPECT_TRUE(result["brokenInvariants"].empty()) << result["brokenInvariants"].dump(1);
}

TEST(AutoplayBinary, AThousandGamesEndWithoutACrashOrABrokenInvariant) {
    const std::string prefs = TempFileName("autoplay-1000", ".sqlite");
    RemovePrefsFile(prefs);
    std::string out;
    int status =
        ChildProcess::Run({BLOCKPUZZLE_BINARY, "--headless", "--autoplay", "1000", "--seed", "7", "--prefs", prefs}, &out);
    // Run reports death by a signal as 128 plus its number, so a segmentation fault (11) shows up
    // here as 139.
    ASSERT_EQ(status, 0) << out;
    // Parsing starts at the last opening brace, so the result has to be one flat object with no
    // other text after it.
    auto result = nlohmann::json::parse(out.substr(out.rfind('{')));
    EXPECT_EQ(result["games"], 1000);
    EXPECT_TRUE(result["brokenInvariants"].empty()) << result["brokenInvariants"].dump(1);
    RemovePrefsFile(prefs);
}
