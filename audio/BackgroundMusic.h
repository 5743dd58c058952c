#pragma once
// BackgroundMusic: the music, started once for the whole run.
//   The first music object to be created survives scene loads and plays;
//   one that a later scene brings along removes itself and plays nothing.
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class BackgroundMusic : public Component {
    COMPONENT(BackgroundMusic)
public:
    static inline Ref<BackgroundMusic> instance;
    Ref<AudioSource> audio;   // clip, looping and volume are scene settings

    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;
};
