/*
 * Turns a back press into a click on the button of the first shown screen in the route list, or
 * into a quit question when that route has no button. Update only detects the key, while GoBack
 * picks the route, so other callers get the same behaviour.
 */
#include "screens/BackKeyHandler.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Application.h"
#include "runtime/core/Time.h"
#include "runtime/input/Input.h"
#include "runtime/platform/Platform.h"
#include "runtime/ui/Button.h"

REGISTER_COMPONENT(BackKeyHandler)

void BackKeyRoute::Describe(Fields& f) {
    f("screen", screen);
    f("button", button);
}

void BackKeyHandler::Describe(Fields& f) {
    f("routes", routes);
    f("quitTitle", quitTitle);
    f("quitMessage", quitMessage);
    f("quitLabel", quitLabel);
    f("stayLabel", stayLabel);
    f.Method("GoBack", &BackKeyHandler::GoBack);
}

void BackKeyHandler::Update() {
    if (Input::GetKeyDown("escape") || Input::GetKeyDown("ac back")) GoBack();
}

void BackKeyHandler::GoBack() {
    for (const BackKeyRoute& route : routes) {
        // Unset or hidden screens are passed over; when no screen is shown the press does nothing.
        if (!route.screen || !route.screen->activeInHierarchy()) continue;
        if (!route.button) {
            AskToQuit();
            return;
        }
        Button* button = route.button;
        if (button->gameObject()->activeInHierarchy() && button->enabled() && button->IsInteractable())
            button->onClick.Invoke();
        return;
    }
}

void BackKeyHandler::AskToQuit() {
    if (askingToQuit) return;
    askingToQuit = true;
    // The answer may arrive after this component is gone, so the callbacks hold a Ref and test it
    // before clearing the flag.
    Ref<BackKeyHandler> self = this;
    auto answered = [self] {
        if (self) self->askingToQuit = false;
    };
    Platform::dialogs().Show(quitTitle, quitMessage,
                             {{quitLabel, [answered] { answered(); Application::Quit(); }}, {stayLabel, answered}},
                             answered);
}
