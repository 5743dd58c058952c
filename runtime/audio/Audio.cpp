#include "Audio.h"

#include <algorithm>
#include <memory>

#include "audio/AudioClip.h"
#include "audio/MixerAudioDevice.h"
#include "audio/SilentAudioDevice.h"
#include "core/Log.h"
#include "engine/Engine.h"

namespace {
struct AudioState {
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    uint64_t serial = 1;
    bool silent = true;
    float master = 1;
};

// Never destroyed: clips and sources are released while the program exits.
AudioState& A() {
    static AudioState* state = new AudioState();
    return *state;
}

void Use(std::unique_ptr<AudioDevice> device, bool silent) {
    A().device.reset();   // the old device frees its decoded clips first
    A().device = std::move(device);
    A().silent = silent;
    A().serial += 1;
    A().device->SetMasterVolume(A().master);
}

class AudioModule : public EngineModule {
public:
    void Shutdown() override { Audio::Shutdown(); }
};

void AddModuleOnce() {
    static AudioModule module;
    Engine::AddModule(&module);
}
}  // namespace

void Audio::Install(bool headless) {
    AddModuleOnce();
    if (headless) {
        if (!A().silent) Use(std::make_unique<SilentAudioDevice>(), true);
        return;
    }
    if (!A().silent) return;
    std::string error;
    auto mixer = MixerAudioDevice::Open(&error);
    if (!mixer) {
        Debug::Log("Audio: no sound device (" + error + "); sounds play silently");
        return;
    }
    Use(std::move(mixer), false);
    Debug::Log("Audio: " + A().device->Name());
}

bool Audio::isSilent() { return A().silent; }
std::string Audio::deviceName() { return A().device->Name(); }

void Audio::Shutdown() {
    if (!A().silent) Use(std::make_unique<SilentAudioDevice>(), true);
}

AudioDevice& Audio::Device() { return *A().device; }
uint64_t Audio::DeviceSerial() { return A().serial; }

void* Audio::PrepareClip(AudioClip& clip) {
    if (clip.backendDevice == A().serial) return clip.backendChunk;
    std::string error;
    clip.backendChunk = A().device->LoadChunk(clip.file, &error);
    clip.backendDevice = A().serial;
    if (!clip.backendChunk && !A().silent) Debug::LogError("Audio: cannot decode " + clip.file + ": " + error);
    return clip.backendChunk;
}

void Audio::ReleaseClip(AudioClip& clip) {
    if (clip.backendDevice == A().serial && clip.backendChunk) A().device->FreeChunk(clip.backendChunk);
    clip.backendChunk = nullptr;
    clip.backendDevice = 0;
}

float Audio::masterVolume() { return A().master; }

void Audio::SetMasterVolume(float v) {
    A().master = std::clamp(v, 0.0f, 1.0f);
    A().device->SetMasterVolume(A().master);
}
