/*
 * Turns a Dialog into an SDL message box, waits for the answer and hands the chosen button's
 * index, or kDismissed, to Finish.
 */
#include "runtime/backend/desktop/DesktopDialogs.h"

#include <SDL.h>

#include <vector>

#include "runtime/core/Log.h"

void DesktopDialogs::Present(Dialog dialog) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    // Each button's id is its index, so the second button answers 1. The labels are borrowed
    // pointers, so dialog must stay unchanged until the box has closed; it is moved only in the
    // last line.
    for (size_t i = 0; i < dialog.buttons.size(); ++i)
        buttons.push_back({0, static_cast<int>(i), dialog.buttons[i].label.c_str()});
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = SDL_GetKeyboardFocus();   // the game window when it has focus, else none
    box.title = dialog.title.c_str();
    box.message = dialog.message.c_str();
    box.numbuttons = static_cast<int>(buttons.size());
    box.buttons = buttons.data();
    Debug::Log("Dialogs: \"" + dialog.title + "\" is waiting for the player");
    int chosen = kDismissed;   // stays so when the box is closed without a button
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        Debug::LogError(std::string("Dialogs: the message box could not be shown: ") + SDL_GetError());
        return;
    }
    Finish(std::move(dialog), chosen < 0 ? kDismissed : chosen);
}
