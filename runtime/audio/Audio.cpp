#include "runtime/audio/Audio.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/SilentAudioDevice.h"
#include "runtime/backend/Backend.h"
#include "runtime/core/Log.h"
#include "runtime/engine/Engine.h"

namespace {
struct AudioState {
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    uint64_t serial = 1;
    bool silent = true;
    float master = 1;
};

// Never destroyed: clips and sources are released while the program exits.
AudioState& State() {
    static AudioState* state = new AudioState();
    return *state;
}

// The sound card opens on a thread of its own (failing to find one can take a
// tenth of a second), so the window shows its first frames meanwhile. That
// thread starts once the first frame is done: looking for a card loads
// libraries and probes devices, which slows the window's own start if it
// runs beside it. The first use of sound waits for it (starting it if it has
// not started yet), so every sound plays on the device the game would have
// had from the start; until then nothing else does.
struct OpeningMixer {
    std::unique_ptr<AudioDevice> device;
    std::string error;
};
std::future<OpeningMixer>& Opening() {
    static auto* opening = new std::future<OpeningMixer>();
    return *opening;
}
bool openingWanted = false;   // the card is to be opened, and its thread has not started

void Use(std::unique_ptr<AudioDevice> device, bool silent);

// Starts looking for the card if that is wanted; true when it started.
bool StartOpening() {
    if (!openingWanted) return false;
    openingWanted = false;
    Opening() = std::async(std::launch::async, [] {
        OpeningMixer opened;
        opened.device = Backend::OpenAudioDevice(&opened.error);
        Backend::ReleaseAudioThread();
        return opened;
    });
    return true;
}

bool StillOpening() {
    return openingWanted ||
           (Opening().valid() && Opening().wait_for(std::chrono::seconds(0)) != std::future_status::ready);
}

void FinishOpening() {
    StartOpening();
    if (!Opening().valid()) return;
    OpeningMixer opened = Opening().get();   // leaves the future empty
    if (!opened.device) {
        Debug::Log("Audio: no sound device (" + opened.error + "); sounds play silently");
        return;
    }
    Use(std::move(opened.device), false);
    Debug::Log("Audio: " + State().device->Name());
}

AudioState& A() {
    FinishOpening();
    return State();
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
    void AfterFrame() override {
        // The first frame is on screen: the search starts now, and a card
        // found is taken at the end of a later frame.
        if (!StartOpening() && !StillOpening()) FinishOpening();
    }
    void Shutdown() override { Audio::Uninstall(); }
};

void AddModuleOnce() {
    static AudioModule module;
    Engine::AddModule(&module);
}
}  // namespace

void Audio::Install(bool headless) {
    AddModuleOnce();
    if (headless) {
        openingWanted = false;   // a card not looked for yet never is
        if (!A().silent) Use(std::make_unique<SilentAudioDevice>(), true);
        return;
    }
    if (openingWanted || !A().silent) return;
    openingWanted = true;   // at the end of this frame, or at the first use of sound
}

void Audio::InstallDevice(std::unique_ptr<AudioDevice> device) {
    AddModuleOnce();
    Use(std::move(device), false);
    Debug::Log("Audio: " + State().device->Name());
}

bool Audio::isSilent() { return A().silent; }
std::string Audio::deviceName() { return A().device->Name(); }

void Audio::Uninstall() {
    openingWanted = false;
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

void Audio::PrepareClipAhead(AudioClip& clip) {
    if (!StillOpening()) PrepareClip(clip);
}

void Audio::ReleaseClip(AudioClip& clip) {
    if (clip.backendDevice == A().serial && clip.backendChunk) A().device->FreeChunk(clip.backendChunk);
    clip.backendChunk = nullptr;
    clip.backendDevice = 0;
}

// The volume needs no open sound card: a device still opening takes it when it comes in.
float Audio::masterVolume() { return State().master; }

void Audio::SetMasterVolume(float v) {
    State().master = std::clamp(v, 0.0f, 1.0f);
    State().device->SetMasterVolume(State().master);
}
