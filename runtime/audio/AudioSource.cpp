/*
 * Starts, stops and follows one voice on the current audio device. A voice id has meaning only
 * together with the serial of the device that issued it, so the id is passed on only while
 * backendDevice matches Audio::DeviceSerial(). After a device switch the old id simply counts as
 * not playing.
 */
#include "runtime/audio/AudioSource.h"

#include <algorithm>

#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/core/Fields.h"
#include "runtime/core/Time.h"

REGISTER_COMPONENT(AudioSource)

namespace {
float Clamped(float v) { return std::clamp(v, 0.0f, 1.0f); }
}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Describe(Fields& f) {
    f("clip", clip);
    f("volume", volume);
    f("loop", loop);
    f("playOnAwake", playOnAwake);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    // This can wait for the sound card and so switch devices; the Device() and DeviceSerial()
    // calls below then both refer to the new one.
    void* chunk = Audio::PrepareClip(*clip);
    backendVoice = Audio::Device().Play(chunk, clip->length, loop, Clamped(volume));
    backendDevice = Audio::DeviceSerial();
    appliedVolume = volume;
    playStartedAt = Time::unscaledTimeAsDouble();
}

void AudioSource::Stop() {
    if (backendVoice && backendDevice == Audio::DeviceSerial()) Audio::Device().Stop(backendVoice);
    backendVoice = 0;
}

bool AudioSource::isPlaying() const {
    return backendVoice && backendDevice == Audio::DeviceSerial() && Audio::Device().IsPlaying(backendVoice);
}

float AudioSource::outputVolume() const {
    return isPlaying() ? Audio::Device().OutputVolume(backendVoice) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // Compares the unclamped value, so a volume of 3 is sent once as 1 and not again at every
    // Update.
    if (!backendVoice || volume == appliedVolume) return;
    if (backendDevice == Audio::DeviceSerial()) Audio::Device().SetVoiceVolume(backendVoice, Clamped(volume));
    appliedVolume = volume;
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }
