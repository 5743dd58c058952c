/*
 * Adds a sound switch to GUIWindow, working on the flag that SoundsManager shares with the other
 * screens.
 */
#include "screens/SettingsWindow.h"

#include "audio/SoundsManager.h"
#include "runtime/core/Fields.h"
#include "runtime/ui/ButtonImage.h"
#include "runtime/ui/Button.h"

REGISTER_COMPONENT(SettingsWindow)

void SettingsWindow::Describe(Fields& f) {
    GUIWindow::Describe(f);
    f("musicON", musicON);
    f("musicOFF", musicOFF);
    f("soundButton", soundButton);
    f.Method("OnSoundButtonClick", &SettingsWindow::OnSoundButtonClick);
    f.Method("OnFacebookButtonClick", &SettingsWindow::OnFacebookButtonClick);
    f.Method("OnTwitterButtonClick", &SettingsWindow::OnTwitterButtonClick);
    f.Method("OnEmailButtonClick", &SettingsWindow::OnEmailButtonClick);
}

void SettingsWindow::OnSoundButtonClick() {
    SoundsManager::audioEnabled = !SoundsManager::audioEnabled;
    // The flag is read after the flip, so the sprite shows the new state: going from on to off
    // picks musicOFF. If no image is found, the flag has still changed.
    if (Image* image = ButtonImage(soundButton)) image->sprite = SoundsManager::audioEnabled ? musicON : musicOFF;
}
