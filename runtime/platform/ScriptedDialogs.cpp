#include "runtime/platform/ScriptedDialogs.h"

bool ScriptedDialogs::Answer(int buttonIndex) {
    if (buttonIndex < 0) return false;   // kDismissed is not a button
    return Close(buttonIndex);
}

bool ScriptedDialogs::Dismiss() { return Close(kDismissed); }

// Taken off the stack before its action runs, so an action that opens a new
// dialog leaves that one open.
bool ScriptedDialogs::Close(int buttonIndex) {
    if (open.empty()) return false;
    if (buttonIndex != kDismissed && static_cast<size_t>(buttonIndex) >= open.back().buttons.size())
        return false;
    Dialog dialog = std::move(open.back());
    open.pop_back();
    return Finish(std::move(dialog), buttonIndex);
}
