// The frame-time log, which the start and frame benchmarks read: one line per
// frame, the present's moment only on frames that reached the screen, and the
// moment the frame ended.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "runtime/system/FrameTimeLog.h"

namespace {
std::vector<std::string> LinesOf(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FrameTimeLog, WritesAFrameLineEachFrameAndThePresentOnlyWhenOneHappened) {
    std::string file = (std::filesystem::temp_directory_path() / ("frame-time-log-" + std::to_string(getpid()) + ".txt")).string();
    setenv("BLOCKPUZZLE_FRAME_LOG", file.c_str(), 1);
    FrameTimeLog::OpenFromEnvironment();
    FrameTimeLog::Presented();
    FrameTimeLog::FrameEnded(1, 12.5);
    FrameTimeLog::FrameEnded(2, 0.25);   // an unchanged frame, not drawn
    FrameTimeLog::Close();
    unsetenv("BLOCKPUZZLE_FRAME_LOG");

    std::vector<std::string> lines = LinesOf(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("frame 1 work 12\\.500 ms presented [0-9]{19} ended [0-9]{19}")));
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("frame 2 work 0\\.250 ms ended [0-9]{19}")));
    std::filesystem::remove(file);
}

}  // namespace
