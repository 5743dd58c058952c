#pragma once
// BackKeyHandler: Escape, and the back key of phones and remote controls
// ("ac back"), go back one screen, as the screen's own back button would.
//   routes        the screens that answer the key, the top one first: the first
//                 route whose screen is shown decides. Its button is clicked
//                 (listeners, click sound) when it can be pressed; a shown
//                 screen whose button cannot be pressed yet swallows the key;
//                 a route without a button asks whether to quit (the main menu).
//   quitTitle / quitMessage / quitLabel / stayLabel   the quit confirmation dialog
//   GoBack()      what the key does; public for tests and other back buttons
//
// The routes are scene data, so a new screen joins the way back with one entry.
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Button;
class GameObject;

struct BackKeyRoute {
    Ref<GameObject> screen;
    Ref<Button> button;   // none: the quit confirmation

    void Describe(Fields& f);
};

class BackKeyHandler : public Component {
    COMPONENT(BackKeyHandler)
public:
    std::vector<BackKeyRoute> routes;
    std::string quitTitle = "Quit";
    std::string quitMessage = "Leave the game?";
    std::string quitLabel = "QUIT";
    std::string stayLabel = "STAY";

    void GoBack();

    void Describe(Fields& f) override;
    void Update() override;

private:
    void AskToQuit();
    bool askingToQuit = false;   // the dialog is open: another press opens no second one
};
