#pragma once
// TutorialManagerCanvas: the tutorial's own canvas, with the skip button (shown
// for the whole tutorial), the group shown once a tutorial is completed (its
// next-step button) and one completion graphic per tutorial.
//
//   OnNextStepButtonClick()       the next tutorial, or the end after the last one
//   OnSkipButtonClick()           the end of the tutorial, from any step
//   ActivateOnCompletedElements(value, tutorial)   every graphic hidden, the group on or off,
//                                 and with value true that tutorial's graphic shown and zoomed in
//   DeactivateOnCompletedGraphics()   every graphic hidden
//   Deactivate()                  the canvas's object off (nothing calls it)
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Button;
class GameObject;
class OnCompletedGraphic;
class TutorialSettings;

class TutorialManagerCanvas : public Component {
    COMPONENT(TutorialManagerCanvas)
public:
    Ref<GameObject> tutorialCompletedElements;           // setting
    std::vector<Ref<OnCompletedGraphic>> onCompletedGraphics;   // found below, inactive ones too
    Ref<Button> nextStepButton;                          // setting

    void OnNextStepButtonClick();
    void OnSkipButtonClick();
    void ActivateOnCompletedElements(bool value, const TutorialSettings* tutorial);
    void DeactivateOnCompletedGraphics();
    void Deactivate();

    void Describe(Fields& f) override;
    void Awake() override;
};
