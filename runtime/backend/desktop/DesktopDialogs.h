#pragma once
// DesktopDialogs: native dialogs as SDL message boxes.
//
// The box blocks the main thread until the player answers; the frame loop
// simply resumes afterwards, which suits a dialog the game waits on anyway.
// The chosen action runs after the box has closed, still on the main thread.
// Closing the box by its window button counts as a dismissal. A box the
// system cannot show is logged and answers nothing.
#include "runtime/platform/NativeDialogs.h"

class DesktopDialogs : public NativeDialogs {
protected:
    void Present(Dialog dialog) override;
};
