#include "ShareNotice.h"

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
    GameObject* original = Resources::Load<GameObject>(kTemplate);
    if (!original) {
        Debug::LogError(std::string("Share: no notice (") + kTemplate + ") to show");
        return nullptr;
    }
    GameObject* notice = Instantiate(original);
    notice->name = "ShareNotice";
    DontDestroyOnLoad(notice);
    current = notice->GetComponent<ShareNotice>();
    if (current && current->message) current->message->text = text;
    return current;
}

void ShareNotice::Update() {
    shownFor += Time::unscaledDeltaTime();
    if (shownFor >= seconds) Destroy(gameObject());
}
