#pragma once
// WatchVideoToGoon: the watch-video panel that offers the rewarded continue.
// The screen manager slides its body and fades its overlay (GUIManager); this
// component holds the panel's two buttons and the slide of its message.
//   WatchVideoToContinue()   the watch button: the ads manager shows the rewarded video,
//                            unless the player has declined and the panel is leaving
//   CloseAndGameOver()       the decline button: starts hide() on the panel (once)
//   hide()                   frame routine: the message stays on the panel for as long as a slide
//                            kMessageShown -> kMessageLeavesTo (WatchVideoToGoon.cpp) takes, then
//                            the screen manager slides the panel out with the message on it and
//                            ends the game
//   Show()                   frame routine the game does not use: state gameover, resume flag
//                            cleared, panel on, own overlay fades in, message kMessageComesFrom -> kMessageShown
//   DOAnimateNoMoreMovesTextRect()   the message slide of Show
//   MoveFromToTarget(...)    slide with the speeds of kMessageSlide (WatchVideoToGoon.cpp)
//   DOFadeIn(renderer)       0 -> 1 over fadeInDuration, without a last set
//
// A decline runs one end of the game only: the one the screen manager starts
// (no no-more-moves popup, the panel already told the player), so the
// game-over sound and popup come once.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "screens/UIMotion.h"

class Graphic;
class RectTransform;

class WatchVideoToGoon : public Component {
    COMPONENT(WatchVideoToGoon)
public:
    using VelocityChangeType = SlideSpeedMode;

    static inline Ref<WatchVideoToGoon> instance;
    Ref<Graphic> backgroundOverlay;    // used by Show only
    Ref<Graphic> ReplayGameButton;     // nothing reads it
    Ref<Graphic> GoBackToPlayButton;   // nothing reads it
    float fadeInDuration = 0;
    Ref<RectTransform> noMoreMovesTextRect;

    void WatchVideoToContinue();
    void CloseAndGameOver();
    Routine Show();
    Routine hide();
    Routine DOAnimateNoMoreMovesTextRect();
    Routine MoveFromToTarget(Ref<RectTransform> objectToMove, Vector3 startPosition, Vector3 targetPosition,
                             VelocityChangeType velocityChangeType);
    Routine DOFadeIn(Ref<Graphic> renderer);

    void Describe(Fields& f) override;
    void Start() override;
    void OnEnable() override;

private:
    // Declined since the panel last came in: until it is off, neither a second
    // press nor the watch button starts anything.
    bool declined = false;
};
