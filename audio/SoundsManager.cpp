/*
 * Each effect call looks up a clip by index and starts a coroutine that clones baseSource's
 * object, plays the clip on the clone and then destroys it. baseSource is thus a template and is
 * not itself played here. Muting runs apart from this: Update reads the preference and sets one
 * listener volume, so it also reaches effects already under way.
 */
#include "audio/SoundsManager.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "prefs/PrefsKeys.h"

REGISTER_COMPONENT(SoundsManager)

void SoundsManager::Describe(Fields& f) {
    f("baseSource", baseSource);
    f("gameSounds", gameSounds);
    f("cannotExecuteSound", cannotExecuteSound);
    f("timeToBePaused", timeToBePaused);
    f.Method("PlayButtonSound", &SoundsManager::PlayButtonSound);
    f.Method("PlayNewHighscore", &SoundsManager::PlayNewHighscore);
}

// The manager that wakes last takes over, so after a scene reload callers reach the new one.
void SoundsManager::Awake() { instance = this; }

void SoundsManager::Update() {
    // Only an explicit "0" mutes: a missing preference means sound on.
    AudioListener::SetVolume(PrefsKeys::audioEnabled.Get() == "0" ? 0.0f : 1.0f);
}

void SoundsManager::PlayButtonSound() { PlayByIndex(0); }
void SoundsManager::PlayGameOverSound() { PlayByIndex(1); }
void SoundsManager::PlayGameStartSound() { PlayByIndex(2); }
void SoundsManager::PlayTetrimoSpawn() { PlayByIndex(3); }
void SoundsManager::PlayLineCompleted() { PlayByIndex(4); }
void SoundsManager::PlayTetrimoPlacement() { PlayByIndex(5); }
void SoundsManager::PlayNewHighscore() { PlayByIndex(6); }
void SoundsManager::PlayMoveFailed() { PlayByIndex(7); }

void SoundsManager::PlayByIndex(size_t index) {
    // A scene that lists fewer clips simply stays silent for the missing ones.
    if (index < gameSounds.size()) Play(gameSounds[index]);
}

void SoundsManager::Play(AudioClip* clip) {
    if (!clip || !baseSource) return;
    StartCoroutine(PlayAndDestroySource(clip));
}

Routine SoundsManager::PlayAndDestroySource(Ref<AudioClip> clip) {
    AudioSource* source = CreateTempSource(baseSource);
    if (!source || !clip) co_return;
    GameObject* copy = source->gameObject();
    copy->transform()->SetParent(transform());
    copy->name = clip->name() + "_AudioSource";
    source->clip = clip.get();
    source->Play();
    // Held as a Ref because the copy can be destroyed while the coroutine waits; the Ref then
    // tests false and ends the loop, where the raw pointer would dangle.
    Ref<AudioSource> playing = source;
    while (playing && playing->isPlaying()) co_await EndOfFrame();
    if (playing) Destroy(playing->gameObject());
}

AudioSource* SoundsManager::CreateTempSource(AudioSource* source) {
    if (!source) return nullptr;
    GameObject* copy = Instantiate(source->gameObject());
    return copy->GetComponent<AudioSource>();
}
