#pragma once
// SettingsWindow: the settings window; a GUIWindow with a sound switch.
//   OnSoundButtonClick()   flips SoundsManager::audioEnabled and gives soundButton the sprite
//                          musicOFF (now off) or musicON (now on); not saved here (the SoundButton
//                          wired after it on the same button saves and mutes)
//   OnFacebookButtonClick() / OnTwitterButtonClick() / OnEmailButtonClick()   nothing: the
//                          FacebookButton, TwitterButton and EmailButton components open the pages
//   Show() / Hide() / OnExitButtonClick() / OnShowButtonClick()   see GUIWindow
#include "runtime/render/Sprite.h"
#include "screens/GUIWindow.h"

class Button;

class SettingsWindow : public GUIWindow {
    COMPONENT(SettingsWindow)
public:
    Ref<Sprite> musicON;
    Ref<Sprite> musicOFF;
    Ref<Button> soundButton;

    void OnSoundButtonClick();
    void OnFacebookButtonClick() {}
    void OnTwitterButtonClick() {}
    void OnEmailButtonClick() {}

    void Describe(Fields& f) override;
};
