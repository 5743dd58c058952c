// Scripted native dialogs: whatever the script answers, exactly the matching
// action runs, once, and the record says how the dialog was answered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/platform/ScriptedDialogs.h"

namespace {
// The review prompt's shape: two buttons and a dismissal.
void ShowReview(NativeDialogs& dialogs, std::vector<std::string>& ran) {
    // The button order sets the indices for Answer: 0 is Close, 1 is Yes. The actions hold ran by
    // reference, so it has to be alive when the dialog is answered.
    dialogs.Show("Dear Friend!", "Could you leave us a nice review?",
                 {{"Close", [&] { ran.push_back("Close"); }}, {"Yes", [&] { ran.push_back("Yes"); }}},
                 [&] { ran.push_back("dismiss"); });
}
}

TEST(NativeDialogs, EachAnswerRunsItsOwnActionOnce) {
    struct Case {
        int button;   // -1: dismiss
        std::string ran;
        // Json because the record holds a number for a pressed button but the string "dismiss" for
        // a dismissal.
        nlohmann::json answer;
    };
    for (const Case& c : {Case{0, "Close", 0}, Case{1, "Yes", 1}, Case{-1, "dismiss", "dismiss"}}) {
        ScriptedDialogs dialogs;
        std::vector<std::string> ran;
        ShowReview(dialogs, ran);
        EXPECT_TRUE(ran.empty()) << "nothing runs before the player answers";
        EXPECT_EQ(dialogs.OpenCount(), 1);

        EXPECT_TRUE(c.button < 0 ? dialogs.Dismiss() : dialogs.Answer(c.button));
        EXPECT_FALSE(dialogs.Answer(0)) << "an answered dialog is closed";
        EXPECT_FALSE(dialogs.Dismiss());

        // Checked after the two refused calls above, so it also proves that they ran no second
        // action.
        EXPECT_EQ(ran, std::vector<std::string>{c.ran}) << c.ran;
        EXPECT_EQ(dialogs.OpenCount(), 0);
        // The entry outlives the dialog: it can still be read with no dialog open.
        nlohmann::json entry = dialogs.CallsAsJson().at(0);
        EXPECT_EQ(entry["title"], "Dear Friend!");
        EXPECT_EQ(entry["buttons"], nlohmann::json({"Close", "Yes"}));
        EXPECT_EQ(entry["answer"], c.answer);
    }
}

TEST(NativeDialogs, AButtonThatDoesNotExistLeavesTheDialogOpen) {
    ScriptedDialogs dialogs;
    std::vector<std::string> ran;
    ShowReview(dialogs, ran);
    EXPECT_FALSE(dialogs.Answer(2));
    // The -1 of the case table above is only that test's own mark; Answer refuses it and does not
    // take it for a dismissal.
    EXPECT_FALSE(dialogs.Answer(-1));
    EXPECT_EQ(dialogs.OpenCount(), 1);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(dialogs.CallsAsJson()[0]["answer"].is_null());
}

TEST(NativeDialogs, ADialogOpenedByAnActionIsAnsweredNext) {
    ScriptedDialogs dialogs;
    std::vector<std::string> ran;
    // The action opens the review while Answer(0) is still running, so the first dialog must be
    // closed without taking the new one with it.
    dialogs.Show("Great!", "Please support us", {{"Ok", [&] { ShowReview(dialogs, ran); }}}, {});
    EXPECT_TRUE(dialogs.Answer(0));
    EXPECT_EQ(dialogs.OpenCount(), 1);
    EXPECT_TRUE(dialogs.Answer(1));
    EXPECT_EQ(ran, std::vector<std::string>{"Yes"});
    EXPECT_EQ(dialogs.OpenCount(), 0);
    EXPECT_EQ(dialogs.CallsAsJson().size(), 2u);
}

TEST(NativeDialogs, EmptyActionsAreAllowed) {
    ScriptedDialogs dialogs;
    // Calling an empty std::function throws std::bad_function_call, so both the button's action
    // and the dismissal have to be checked before they are run.
    dialogs.Show("Notice", "Saved", {{"Ok", {}}}, {});
    dialogs.Show("Notice", "Saved", {{"Ok", {}}}, {});
    EXPECT_TRUE(dialogs.Answer(0));
    EXPECT_TRUE(dialogs.Dismiss());
}
