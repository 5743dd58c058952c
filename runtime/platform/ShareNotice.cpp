#include "ShareNotice.h"

#include "PlatformScreen.h"
#include "core/Fields.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "core/Time.h"
#include "core/World.h"
#include "ui/Text.h"

REGISTER_COMPONENT(ShareNotice)

void ShareNotice::Describe(Fields& f) {
    f("message", message);
    f("seconds", seconds);
}

ShareNotice* ShareNotice::Show(const std::string& text) {
    if (current) DestroyImmediate(current->gameObject());
    current = PlatformScreen::Open<ShareNotice>(kTemplate, "Share");
    if (current && current->message) current->message->text = text;
    return current;
}

void ShareNotice::Update() {
    shownFor += Time::unscaledDeltaTime();
    if (shownFor >= seconds) Destroy(gameObject());
}
