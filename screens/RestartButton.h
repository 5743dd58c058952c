#pragma once
// RestartButton: a fresh game now.
//   OnClick()   during play (state not gameover): an interstitial and the debug line
//               "----------------"; then the resume flag cleared, StartGame, and the
//               rewarded continue allowed again ("adsVideoWatchedTimes" 0)
//   StartFreshGame()   that last part alone (autoplay restarts through it)
#include "runtime/core/Component.h"

class RestartButton : public Component {
    COMPONENT(RestartButton)
public:
    void OnClick();
    static void StartFreshGame();

    void Describe(Fields& f) override;
};
