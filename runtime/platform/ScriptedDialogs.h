#pragma once
// ScriptedDialogs: native dialogs of headless runs and tests. A dialog stays
// open until the script answers it.
//
//   Answer(buttonIndex) -> bool   presses a button of the newest open dialog
//   Dismiss() -> bool             closes the newest open dialog without a button
//   OpenCount()                   dialogs still waiting for an answer
//
// Both return false, and change nothing, when no dialog is open or the index
// names no button. The newest dialog is the one answered because a platform
// shows a later dialog over an earlier one.
#include <vector>

#include "runtime/platform/NativeDialogs.h"

class ScriptedDialogs : public NativeDialogs {
public:
    bool Answer(int buttonIndex);
    bool Dismiss();
    int OpenCount() const { return static_cast<int>(open.size()); }

protected:
    void Present(Dialog dialog) override { open.push_back(std::move(dialog)); }

private:
    bool Close(int buttonIndex);

    std::vector<Dialog> open;
};
