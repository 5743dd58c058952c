#pragma once
// GUIManager: knows every screen; others show and hide screens through it.
//
// NOT BUILT YET: a stand-in. The show and hide operations do nothing except
// the watch-video panel's, which only switch the panel object and the game
// state (no slide, no fade) so the end of a game can be played and tested.
// The screens issue replaces this file.
//   ShowInGameGUI() / HideGameOverGUI() / HideMainMenuGUI()     nothing here
//   showWatchVideoToGoon()           panel object on; state gameover; resume flag cleared
//   hideWatchVideoToGoon(wantGameOver)   panel object off; with true, the end of the game
//                                    after a declined continue (run on the screen manager)
#include "core/Component.h"
#include "core/Ref.h"
#include "screens/InGameGUI.h"
#include "screens/WatchVideoToGoon.h"

class GUIManager : public Component {
    COMPONENT(GUIManager)
public:
    static inline Ref<GUIManager> instance;
    Ref<InGameGUI> inGameGUI;
    Ref<WatchVideoToGoon> watchVideoToGoon;

    void ShowInGameGUI();
    void HideGameOverGUI();
    void HideMainMenuGUI();
    void ShowMainMenuGUI();
    void showWatchVideoToGoon();
    void hideWatchVideoToGoon(bool wantGameOver);

    void Describe(Fields& f) override;
    void Awake() override;
};
