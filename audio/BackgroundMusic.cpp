#include "audio/BackgroundMusic.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"

REGISTER_COMPONENT(BackgroundMusic)

void BackgroundMusic::Describe(Fields& f) { f("audio", audio); }

void BackgroundMusic::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void BackgroundMusic::Start() {
    // A duplicate lives until the end of its first frame; it must stay silent.
    if (instance.get() != this) return;
    if (audio) audio->Play();
}
