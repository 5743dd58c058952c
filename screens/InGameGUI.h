#pragma once
// InGameGUI: the heads-up display during play. It holds the score label and
// the four popups of a game (pause, no more moves, game over, new best).
//   when created                 finds its popups among its children (inactive ones too), the
//                                first active ScoreText below it, and its own canvas and order
//   OnPauseButtonClick()         the screen manager's ShowPauseGUI (the pause screen; time stops)
//   OnTutorialButtonClick()      the tutorial from its first step: TutorialManager Show(0, 0)
//   OnRefreshButtonClick()       nothing
//   SetSortingOrder(value)       the canvas's sorting order (the tutorial puts 0)
//   ResetOriginalSortingOrder()  back to the order the canvas had when created
//   SetScreenshotPreviewImage()  frame routine: see ShowScreenshotPreview
//   ResetGUI()                   lets the new-best badge pop up again, then refreshes the preview
// Its users reach the popups and the label through it, so their headers come along.
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "score/ScoreText.h"
#include "screens/GameOverPopup.h"
#include "screens/HighscorePopup.h"
#include "screens/NoMoreMovesPopUp.h"
#include "screens/PausePopup.h"

class Canvas;
class RawImage;

class InGameGUI : public Component {
    COMPONENT(InGameGUI)
public:
    static inline Ref<InGameGUI> instance;
    int originalOrderInLayer = 0;
    Ref<Canvas> canvas;
    Ref<ScoreText> scoreText;
    Ref<HighscorePopup> highscorePopup;
    Ref<NoMoreMovesPopUp> noMoreMovesPopup;
    Ref<PausePopup> pausePopup;
    Ref<GameOverPopup> gameOverPopup;
    Ref<RawImage> screenshotPreviewImage;

    void OnPauseButtonClick();
    void OnTutorialButtonClick();
    void OnRefreshButtonClick() {}
    void SetSortingOrder(int value);
    void ResetOriginalSortingOrder();
    Routine SetScreenshotPreviewImage();
    void ResetGUI();

    void Describe(Fields& f) override;
    void Awake() override;
};
