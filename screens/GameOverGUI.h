#pragma once
// GameOverGUI: the full game-over screen. Only the screen manager's
// ShowGameOverGUI shows it, and nothing calls that: a game ends with the
// game-over popup of the heads-up display.
//   before its first frame    rateImage disabled once the game has been rated ("isRated" 1)
//   every frame while shown   scoreText, highScoreText, diamondText: score, best, special points
//   whenever it becomes active   starts SetScreenshotPreviewImage on itself
//   OnRateButtonClick()       rateImage disabled, then the rate manager's rateGame
//   OnGetCoinButtonClick()    GetCoinButton made non-interactable; nothing else
//   OnBallShopClick()         Deactivate, then the screen manager's ShowShopGUI
//   OnShareButtonClick()      starts, on itself, the share of "Download now on the appstore!"
//   OnPlayButtonClick()       the scene is loaded again
//   Deactivate()              the screen off
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Button;
class Image;
class RawImage;
class Text;

class GameOverGUI : public Component {
    COMPONENT(GameOverGUI)
public:
    Ref<Text> scoreText;
    Ref<Text> highScoreText;
    Ref<Text> diamondText;
    Ref<Text> coinText;          // nothing writes it
    Ref<Button> GetCoinButton;
    Ref<RawImage> screenshotPreviewImage;
    Ref<Image> rateImage;

    void OnRateButtonClick();
    void OnGetCoinButtonClick();
    void OnBallShopClick();
    void OnShareButtonClick();
    void OnPlayButtonClick();
    void Deactivate();
    Routine SetScreenshotPreviewImage();

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
};
