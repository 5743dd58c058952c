/*
 * Show replaces the notice held in current with a new one, and Update adds up frame times until
 * the notice destroys its own object.
 */
#include "runtime/platform/ShareNotice.h"

#include "runtime/platform/PlatformScreen.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/ui/Text.h"

REGISTER_COMPONENT(ShareNotice)

void ShareNotice::Describe(Fields& f) {
    f("message", message);
    f("seconds", seconds);
}

ShareNotice* ShareNotice::Show(const std::string& text) {
    if (current) DestroyImmediate(current->gameObject());
    current = PlatformScreen::Open<ShareNotice>(kTemplate, "Share");
    // A template with no Text set in message still shows, with its own wording.
    if (current && current->message) current->message->text = text;
    return current;
}

void ShareNotice::Update() {
    shownFor += Time::unscaledDeltaTime();
    if (shownFor >= seconds) Destroy(gameObject());
}
