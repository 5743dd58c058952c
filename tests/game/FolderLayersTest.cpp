// The game's folders include each other in one direction only, lowest first
// (docs/architecture.md, "Layers of the game"): an include that reaches a
// later folder would make two folders depend on each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {
const std::vector<std::string> kLayers = {"prefs",    "score", "audio",   "board", "pieces", "services",
                                          "tutorial", "shop",  "screens", "game",  "input",  "tools"};

int LayerOf(const std::string& folder) {
    auto it = std::find(kLayers.begin(), kLayers.end(), folder);
    return it == kLayers.end() ? -1 : (int)(it - kLayers.begin());
}
}  // namespace

TEST(FolderLayers, NoGameFolderIncludesALaterOne) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(BLOCKPUZZLE_TEST_DATA) / ".." / "..";
    const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z_]+)/[^"]+")");
    std::vector<std::string> upward;
    int filesRead = 0;
    for (const std::string& folder : kLayers) {
        ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            ++filesRead;
            std::ifstream in(entry.path());
            std::smatch m;
            for (std::string line; std::getline(in, line);)
                if (std::regex_search(line, m, include) && LayerOf(m[1]) > LayerOf(folder))
                    upward.push_back(fs::relative(entry.path(), root).string() + ": " + line);
        }
    }
    EXPECT_GT(filesRead, 100);
    EXPECT_EQ(upward, std::vector<std::string>{});
}
