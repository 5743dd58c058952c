// The input-script reader: every malformed line is refused with its line
// number and a reason, and what is accepted plays frame by frame.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "support/RuntimeFixture.h"

namespace {
class InputScriptTest : public RuntimeFixture {
protected:
    // The touches the game sees at each frame, as "finger:phase@x,y" words.
    std::vector<std::string> Play(InputScript& script, int frames) {
        std::vector<std::string> seen;
        ScriptHooks none;
        for (int frame = 1; frame <= frames; ++frame) {
            // The script plays its events first, BeginFrame then starts the input frame, and the
            // touches are read last. The frame numbers in the expected lists rest on this order.
            script.BeforeFrame(frame, none);
            Input::BeginFrame();
            std::string words;
            // In the expected words phase 0 is a touch that began, 1 moved, 2 stayed still and 3
            // ended. Positions are cut to whole pixels.
            for (const Touch& t : Input::touches())
                words += std::to_string(t.fingerId) + ":" + std::to_string((int)t.phase) + "@" +
                         std::to_string((int)t.position.x) + "," + std::to_string((int)t.position.y) + " ";
            // A frame without touches adds an empty text, so entry frame - 1 belongs to that
            // frame.
            seen.push_back(words);
        }
        return seen;
    }
};

// An accepted script gives an empty text, in which no reason can be found, so a bad line that
// slips through fails its case.
std::string ErrorOf(const std::string& text) {
    InputScript script;
    std::string error;
    return script.Parse(text, "s.txt", error) ? std::string() : error;
}
}

TEST_F(InputScriptTest, EveryMalformedLineIsRefusedWithItsLineAndReason) {
    // The numbers sit at the edges of what can go wrong. 4294967296 is 2^32 and would wrap to
    // finger 0 in 32 bits, 2147483647 fits an int but exceeds the frame limit, and the twenty
    // nines do not fit even 64 bits. A one-frame drag from frame 999999999 would end at 999999999
    // + 1 + 1, one past the limit. The first case has a good line before the bad one, to show that
    // lines are counted.
    const std::pair<const char*, const char*> cases[] = {
        {"1 quit\n1 dialog 99999999999\n", "s.txt:2: dialog needs a button number from 0 to 99"},
        {"1 dialog -1\n", "dialog needs a button number"},
        {"1 drag 0 1 1 2 2 2000000000\n", "s.txt:1: drag at frame 1 needs a number of frames from 1 to"},
        {"999999999 drag 0 1 1 2 2 1\n", "so that it ends by frame 1000000000"},
        {"2147483647 quit\n", "frame number, from 1 to 1000000000"},
        {"99999999999999999999 quit\n", "frame number"},
        {"0 quit\n", "frame number"},
        {"-3 quit\n", "frame number"},
        {"quit\n", "frame number"},
        {"1\n", "missing what happens at frame 1"},
        {"1 quit now\n", "unexpected \"now\" after the quit event"},
        {"1 touch began 0 10 10 10\n", "unexpected \"10\""},
        {"1 key escape space\n", "unexpected \"space\""},
        {"1 touch began 0 nan 10\n", "touch needs x and y"},
        {"1 touch began 0 10 inf\n", "touch needs x and y"},
        {"1 touch began 0 1e30 10\n", "within +-1000000 pixels"},
        {"1 touch began 0 10\n", "touch needs x and y"},
        {"1 touch began 4294967296 10 10\n", "finger number from 0 to 9"},
        {"1 touch pressed 0 10 10\n", "touch needs a phase"},
        {"1 drag 0 1 2 3 4 0\n", "needs a number of frames"},
        {"1 drag 0 1 2 3\n", "drag needs x0 y0 x1 y1"},
        {"1 ad clicked\n", "ad needs one of"},
        {"1 click\n", "click needs an object path"},
        {"1 dump   \n", "dump needs a file name"},
        {"1 jump 4\n", "unknown event \"jump\""},
    };
    for (auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        EXPECT_NE(ErrorOf(text).find(reason), std::string::npos) << ErrorOf(text);
    }
}

TEST_F(InputScriptTest, CommentsBlankLinesTabsAndWindowsLineEndsAreAccepted) {
    InputScript script;
    std::string error;
    // The last line has no line end, so the quit event also shows that the reader takes a final
    // line that just stops.
    ASSERT_TRUE(script.Parse("# a comment\n\n \t\r\n3\tclick Board/Container/ piece_row_0 piece_col_0  # the corner\r\n"
                             "5 dialog dismiss\n6 dialog 2\n7 quit",
                             "s.txt", error))
        << error;
    EXPECT_EQ(script.LastFrame(), 7);
    EXPECT_TRUE(script.HasQuit());
    std::string clicked;
    ScriptHooks hooks;
    // Returning no point is enough, since only the path handed to the hook is checked. The spaces
    // and the comment after the path must be gone from it.
    hooks.screenPointOf = [&](const std::string& path) -> std::optional<Vector2> { clicked = path; return std::nullopt; };
    for (int frame = 1; frame <= 3; ++frame) script.BeforeFrame(frame, hooks);
    EXPECT_EQ(clicked, "Board/Container/ piece_row_0 piece_col_0") << "a path keeps its inner spaces";
}

TEST_F(InputScriptTest, ADragMovesInEqualStepsAndInterleavesWithOtherLinesOfItsFrames) {
    InputScript script;
    std::string error;
    // The lines are out of frame order on purpose. The drag goes 30,60 in 3 steps of 10,20: it
    // begins at frame 2, moves at 3, 4 and 5, and ends at 2 + 3 + 1 = 6.
    ASSERT_TRUE(script.Parse("3 touch began 1 100 100\n2 drag 0 0 0 30 60 3\n5 touch ended 1 100 100\n", "s.txt", error))
        << error;
    EXPECT_EQ(script.LastFrame(), 6) << "the drag ends one frame after its last move";
    // The first entry is frame 1, before any event. Finger 1 has no line for frame 4 and is
    // reported as staying still, and the last entry shows that ended touches are gone.
    const std::vector<std::string> expected = {
        "",
        "0:0@0,0 ",
        "0:1@10,20 1:0@100,100 ",
        "0:1@20,40 1:2@100,100 ",
        "0:1@30,60 1:3@100,100 ",
        "0:3@30,60 ",
        "",
    };
    EXPECT_EQ(Play(script, 7), expected);
}

TEST_F(InputScriptTest, AVeryLongDragCostsOneEventNotOnePerFrame) {
    InputScript script;
    std::string error;
    // The drag ends at 1 + 999999990 + 1 = 999999992, within the frame limit. By frame 3 it has
    // made two steps of about 0.001 pixels, which the cut to whole pixels shows as 0.
    ASSERT_TRUE(script.Parse("1 drag 0 0 0 999999 0 999999990\n", "s.txt", error)) << error;
    EXPECT_EQ(script.LastFrame(), 999999992);
    auto seen = Play(script, 3);
    EXPECT_EQ(seen[0], "0:0@0,0 ");
    EXPECT_EQ(seen[2], "0:1@0,0 ") << "it has hardly moved after two of its frames";
}

TEST(InputScriptKeysAndSteps, AQuotedKeyNameKeepsItsSpacesAndAStepHoldsUntilTheNext) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("1 key \"ac back\"\n2 step 0.05\n4 step 0.1\n", "s.txt", error)) << error;
    ScriptHooks none;
    // This test does not use the fixture, so it clears the shared input itself, before and after.
    Input::Reset();
    script.BeforeFrame(1, none);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown("ac back"));
    EXPECT_EQ(script.StepSeconds(), 0) << "no step yet: the run's own";
    // Frames 3 and 5 have no step line and must still report the step of the frame before.
    for (auto [frame, step] : {std::pair{2, 0.05}, {3, 0.05}, {4, 0.1}, {5, 0.1}}) {
        script.BeforeFrame(frame, none);
        EXPECT_EQ(script.StepSeconds(), step) << frame;
    }
    Input::Reset();
}

namespace {
// The lines of a list of "<frame> ..." lines in a text file: the documentation's
// code block, or the header's comment (its "//   " taken off).
std::vector<std::string> SyntaxLinesOf(const std::string& file, const std::string& prefix) {
    // A file that cannot be opened gives an empty list, which then differs from the table.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix + "<frame> ", 0) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
}
}  // namespace

TEST(InputScriptLanguage, TheReadersTableIsTheDocumentedListLineForLine) {
    const std::string root = std::string(BLOCKPUZZLE_TEST_DATA) + "/../../";
    const std::vector<std::string> table = InputScript::Syntax();
    // Checked first, because an empty table would equal two empty lists and the comparisons below
    // would prove nothing.
    ASSERT_EQ(table.size(), 11u);
    EXPECT_EQ(SyntaxLinesOf(root + "docs/input-script.md", ""), table);
    EXPECT_EQ(SyntaxLinesOf(root + "app/InputScript.h", "//   "), table);
}
