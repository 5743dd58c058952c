#pragma once
// SoundsManager: the game's effect sounds and the sound switch.
//
// Effects (each plays its clip of gameSounds in a temporary source)
//   PlayButtonSound()       0     PlayGameOverSound()      1
//   PlayGameStartSound()    2     PlayTetrimoSpawn()       3
//   PlayLineCompleted()     4     PlayTetrimoPlacement()   5
//   PlayNewHighscore()      6     PlayMoveFailed()         7
//   Play(clip)                    any clip the same way
// Temporary sources
//   PlayAndDestroySource(clip)    frame routine: a copy of baseSource's object named
//                                 "<clip>_AudioSource" plays the clip and removes itself after it
//   CreateTempSource(source)      a copy of the source's object; returns the copy's source
// Sound switch
//   every frame the whole game is muted exactly when "audioEnabled" holds "0"
//
// Effects overlap freely: each has its own source and routine, and nothing
// waits for a sound to end.
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class SoundsManager : public Component {
    COMPONENT(SoundsManager)
public:
    Ref<AudioSource> baseSource;              // its settings apply to every effect
    std::vector<Ref<AudioClip>> gameSounds;   // by index, see the list above
    static inline Ref<SoundsManager> instance;
    // The switch the pause screen and the settings window flip and show; the
    // muting follows the preference, not this.
    static inline bool audioEnabled = true;

    void PlayButtonSound();
    void PlayGameOverSound();
    void PlayGameStartSound();
    void PlayTetrimoSpawn();
    void PlayLineCompleted();
    void PlayTetrimoPlacement();
    void PlayNewHighscore();
    void PlayMoveFailed();
    void Play(AudioClip* clip);
    Routine PlayAndDestroySource(Ref<AudioClip> clip);
    AudioSource* CreateTempSource(AudioSource* source);

    void Describe(Fields& f) override;
    void Awake() override;
    void Update() override;

private:
    void PlayByIndex(size_t index);

    bool cannotExecuteSound = false;   // kept for the settings of old scenes; unused
    float timeToBePaused = 0.1f;       // unused
};
