#pragma once
// AudioSource: plays a clip.
//   clip, volume (0..1), loop, playOnAwake      scene settings: "clip", "volume", "loop", "playOnAwake"
//   Play()        starts the clip from its beginning (again, if it was playing)
//   Stop()
//   isPlaying()   true from Play until the clip ends (never ends when looping) or Stop
//   AudioListener::volume / SetVolume   the global output volume (0 mutes)
//
// playOnAwake plays whenever the source comes on: when created active, and
// again each time it is re-enabled or its object re-activated. A source that
// is switched off, deactivated or destroyed stops; Play on such a source does
// nothing. Changes to `volume` reach a playing sound at its next Update.
// A source on an object kept with DontDestroyOnLoad plays on through scene loads.
//
// Headless runs use a silent device: a source stays playing for the clip's
// length in unscaled time (forever when looping), so lifecycles can be tested.
#include <cstdint>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioListener.h"
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class AudioSource : public Component {
    COMPONENT(AudioSource)
public:
    Ref<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    float outputVolume() const;   // what the player hears now: volume x global volume, 0 when not playing

    ~AudioSource() override;
    void Describe(Fields& f) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Kept by the audio device (see Audio.h).
    uint64_t backendVoice = 0;    // 0 when not started
    uint64_t backendDevice = 0;   // the device the voice belongs to
    float appliedVolume = 1;
    double playStartedAt = -1;    // unscaled time of the last Play
};
