// A tutorial's board masks as a designer writes them in the scene: rows of
// '#' and '.', read in the board's own cell order; a mistyped mask stops the
// load with the field named.
#include <gtest/gtest.h>

#include "runtime/core/Fatal.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneLoader.h"
#include "support/RuntimeFixture.h"
#include "tutorial/TutorialManager.h"

namespace {
// Loads board masks through the scene loader, wrapped in the smallest scene that can hold one: a
// single object whose TutorialManager has one settings entry. One test reads the parsed cells back
// as a flat list of booleans, the other checks the error text for malformed masks. The mask is
// passed as raw JSON, so wrong shapes reach the loader unchanged.
nlohmann::json SceneWithMask(const nlohmann::json& mask) {
    return {{"objects",
             {{{"name", "Tutorial"},
               {"components",
                {{{"type", "TutorialManager"},
                  {"fields", {{"tutorialsSettings", {{{"tutorialGridPiecesConfiguration", mask}}}}}}}}}}}}};
}
}  // namespace

using InspectorGridMask = RuntimeFixture;

TEST_F(InspectorGridMask, RowsOfTextBecomeOneEntryPerCellInBoardOrder) {
    auto roots = SceneLoader::LoadSceneJson(SceneWithMask({{"rows", 2}, {"columns", 3}, {"cells", {"#..", ".##"}}}), "mask.json");
    auto* tutorial = roots[0]->GetComponent<TutorialManager>();
    const std::vector<bool>& cells = tutorial->tutorialsSettings[0].tutorialGridPiecesConfiguration.GetEnabledBools();
    // The cell at row r and column c lands at index r * 3 + c: "#.." fills entries 0 to 2 and
    // ".##" entries 3 to 5, so the '#' at row 1, column 2 is entry 5.
    EXPECT_EQ(cells, (std::vector<bool>{true, false, false, false, true, true}));
}

TEST_F(InspectorGridMask, AMistypedMaskIsReportedWithItsField) {
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"a row too many", {{"rows", 1}, {"columns", 2}, {"cells", {"##", ".."}}}},
        {"a short row", {{"rows", 2}, {"columns", 2}, {"cells", {"##", "."}}}},
        {"another character", {{"rows", 1}, {"columns", 2}, {"cells", {"#x"}}}},
    };
    for (auto& [what, mask] : cases) {
        SCOPED_TRACE(what);
        // Stays empty when the load does not throw, so the three searches below fail for that case
        // and the loop still goes on to the next one.
        std::string message;
        try {
            SceneLoader::LoadSceneJson(SceneWithMask(mask), "mask.json");
        } catch (const SceneFileError& e) {
            message = e.what();
        }
        EXPECT_NE(message.find("mask.json"), std::string::npos) << message;
        EXPECT_NE(message.find("tutorialGridPiecesConfiguration"), std::string::npos) << message;
        EXPECT_NE(message.find("cells"), std::string::npos) << message;
    }
}
