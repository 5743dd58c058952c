#pragma once
// WatchVideoToGoon: the watch-video panel that offers the rewarded continue.
//
// NOT BUILT YET: a stand-in with the panel's two button handlers; the popups
// issue replaces it with the message slide.
//   WatchVideoToContinue()   shows the rewarded video (the ads manager decides)
//   CloseAndGameOver()       declines: the screen manager hides the panel and ends the game
#include "core/Component.h"
#include "core/Ref.h"

class WatchVideoToGoon : public Component {
    COMPONENT(WatchVideoToGoon)
public:
    static inline Ref<WatchVideoToGoon> instance;

    void WatchVideoToContinue();
    void CloseAndGameOver();

    void Describe(Fields& f) override;
    void Start() override;
};
