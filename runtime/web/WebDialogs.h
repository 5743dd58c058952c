#pragma once
// WebDialogs: the browser's NativeDialogs, the page's own modal boxes
// (alert, confirm, prompt), which hold the game until the player answers.
#include "runtime/platform/NativeDialogs.h"

class WebDialogs : public NativeDialogs {
protected:
    void Present(Dialog dialog) override;
};
