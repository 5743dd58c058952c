#pragma once
// MainMenuGUI: the main menu.
//   Show()                    state menu, then the menu on (the screen manager's ShowMainMenuGUI)
//   Hide()                    the menu off
//   OnPlayButtonClick()       the scene-start sequence: StartGame, ResumeGameState, the board's
//                             dimming pass, the tutorial's first-time check
//   OnShopButtonClick()       the menu off, then the screen manager's ShowShopGUI
//   OnSettingsButtonClick()   nothing (the settings window opens through its own handler)
//   every frame while shown   highscoreText = its caption + best score; gamesPlayedText = its
//                             caption + games played; the captions are read once, when created
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Text;

class MainMenuGUI : public Component {
    COMPONENT(MainMenuGUI)
public:
    static inline Ref<MainMenuGUI> instance;
    Ref<Text> highscoreText;
    Ref<Text> gamesPlayedText;
    std::string originalHighScoreText;
    std::string originalGamesPlayedText;

    void Show();
    void Hide();
    void OnPlayButtonClick();
    void OnShopButtonClick();
    void OnSettingsButtonClick() {}

    void Describe(Fields& f) override;
    void Awake() override;
    void Update() override;
};
