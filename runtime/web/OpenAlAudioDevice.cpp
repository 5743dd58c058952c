#include "runtime/web/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "runtime/audio/Audio.h"
#include "runtime/core/Log.h"
#include "runtime/engine/Engine.h"
#include "runtime/web/SoundFile.h"

namespace {
// A voice id carries its source's index in the low bits and a serial above them.
static_assert(VoiceSlots::kMaxSlots >= OpenAlAudioDevice::kMaxVoices);

OpenAlAudioDevice* installed = nullptr;

// The toolchain's OpenAL starts its audio contexts on a touchstart, which no
// browser counts as the player's permission (a touchend, a click or a key
// does): every such gesture resumes them until one is running.
EM_JS(void, ResumeAudioOnGestures, (), {
    var resume = function () {
        var running = true;
        for (var id in AL.contexts) {
            var audio = AL.contexts[id].audioCtx;
            if (audio.state === "suspended" && !AL.paused) audio.resume();
            running = running && audio.state === "running";
        }
        if (!running) return;
        ["touchend", "pointerup", "mouseup", "keydown", "click"].forEach(function (type) { document.removeEventListener(type, resume, true); });
    };
    ["touchend", "pointerup", "mouseup", "keydown", "click"].forEach(function (type) { document.addEventListener(type, resume, true); });
});

// True once the page's audio plays: before the first gesture a browser keeps it suspended.
EM_JS(int, AudioRunning, (), {
    for (var id in AL.contexts) if (AL.contexts[id].audioCtx.state !== "running") return 0;
    return 1;
});

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (installed) installed->Pause(e->hidden != 0);
    return EM_FALSE;
}

float Clamped(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

struct OpenAlAudioDevice::Chunk {
    ALuint buffer = 0;
};

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(std::string* error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        *error = "the page has no Web Audio";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        *error = "OpenAL made no context";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenAlAudioDevice> made(new OpenAlAudioDevice());
    made->device = device;
    made->context = context;
    ResumeAudioOnGestures();
    return made;
}

namespace {
void OpenAndUse() {
    std::string error;
    std::unique_ptr<OpenAlAudioDevice> made = OpenAlAudioDevice::Open(&error);
    if (!made) {
        Debug::Log("Audio: no sound device (" + error + "); sounds play silently");
        return;
    }
    installed = made.get();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    Audio::InstallDevice(std::move(made));
}

// Making the page's audio takes tens of milliseconds in some browsers: it
// waits until the first frame is on the screen. Nothing can sound before
// the player's first touch anyway.
class OpenAfterFirstFrame final : public EngineModule {
public:
    void AfterFrame() override {
        if (done) return;
        done = true;
        OpenAndUse();
    }

private:
    bool done = false;
};
}  // namespace

void OpenAlAudioDevice::Install() {
    SoundFile::RegisterClipLoader();
    Audio::Install(true);   // the silent device, and the audio module, until this one opens
    static OpenAfterFirstFrame opener;
    Engine::AddModule(&opener);
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    if (installed == this) installed = nullptr;
    for (ALuint s : sources) alSourceStop(s);
    if (!sources.empty()) alDeleteSources((ALsizei)sources.size(), sources.data());
    for (Chunk* c : chunks) {
        alDeleteBuffers(1, &c->buffer);
        delete c;
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

void* OpenAlAudioDevice::LoadChunk(const std::string& file, std::string* error) {
    std::optional<SoundFile::Samples> samples = SoundFile::Decode(file, error);
    if (!samples) return nullptr;
    auto* chunk = new Chunk();
    alGenBuffers(1, &chunk->buffer);
    alBufferData(chunk->buffer, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->pcm.data(),
                 (ALsizei)(samples->pcm.size() * sizeof(int16_t)), samples->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        if (error) *error = "OpenAL refused the sound";
        alDeleteBuffers(1, &chunk->buffer);
        delete chunk;
        return nullptr;
    }
    chunks.insert(chunk);
    return chunk;
}

void OpenAlAudioDevice::FreeChunk(void* chunk) {
    auto* c = static_cast<Chunk*>(chunk);
    if (!chunks.erase(c)) return;
    for (ALuint s : sources) {   // a buffer still attached to a source cannot be deleted
        ALint attached = 0;
        alGetSourcei(s, AL_BUFFER, &attached);
        if ((ALuint)attached != c->buffer) continue;
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
    }
    alDeleteBuffers(1, &c->buffer);
    delete c;
}

int OpenAlAudioDevice::FreeSource() {
    for (size_t i = 0; i < sources.size(); ++i) {
        ALint state = 0;
        alGetSourcei(sources[i], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING && state != AL_PAUSED) return (int)i;
    }
    if ((int)sources.size() >= kMaxVoices) return -1;
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return -1;
    sources.push_back(source);
    voices.Resize((int)sources.size());
    return (int)sources.size() - 1;
}

uint64_t OpenAlAudioDevice::Play(void* chunk, double, bool loop, float volume) {
    auto* c = static_cast<Chunk*>(chunk);
    if (!c || !chunks.count(c)) return 0;
    // Before the player's first gesture an effect would only sound late, all at once.
    if (!loop && !AudioRunning()) return 0;
    int index = FreeSource();
    if (index < 0) return 0;
    ALuint s = sources[index];
    alSourcei(s, AL_BUFFER, (ALint)c->buffer);
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(s, AL_GAIN, Clamped(volume));
    alSourcePlay(s);
    return voices.Give(index);
}

void OpenAlAudioDevice::Stop(uint64_t voice) {
    int index = voices.SlotOf(voice);
    if (index < 0) return;
    alSourceStop(sources[index]);
    voices.Free(index);
}

bool OpenAlAudioDevice::IsPlaying(uint64_t voice) {
    int index = voices.SlotOf(voice);
    if (index < 0) return false;
    ALint state = 0;
    alGetSourcei(sources[index], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;   // paused only while the tab is hidden
}

void OpenAlAudioDevice::SetVoiceVolume(uint64_t voice, float volume) {
    int index = voices.SlotOf(voice);
    if (index >= 0) alSourcef(sources[index], AL_GAIN, Clamped(volume));
}

void OpenAlAudioDevice::SetMasterVolume(float volume) {
    master = Clamped(volume);
    alListenerf(AL_GAIN, master);
}

float OpenAlAudioDevice::OutputVolume(uint64_t voice) {
    if (!IsPlaying(voice)) return 0;
    ALfloat gain = 0;
    alGetSourcef(sources[voices.SlotOf(voice)], AL_GAIN, &gain);
    return gain * master;
}

std::string OpenAlAudioDevice::Name() const { return "OpenAL (Web Audio)"; }

void OpenAlAudioDevice::Pause(bool paused) {
    // The toolchain's OpenAL has the soft pause extension: the whole device holds still.
    auto* pause = (void (*)(ALCdevice*))alcGetProcAddress(static_cast<ALCdevice*>(device), paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    if (pause) pause(static_cast<ALCdevice*>(device));
}
