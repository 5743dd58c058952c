/*
 * Models playback as end times on the unscaled clock, with no timer running. A finished voice
 * stays in the map until Stop erases it or IsPlaying, which OutputVolume also goes through, finds
 * it over.
 */
#include "runtime/audio/SilentAudioDevice.h"

#include <limits>

#include "runtime/core/Time.h"

uint64_t SilentAudioDevice::Play(void*, double seconds, bool loop, float volume) {
    double now = Time::unscaledTimeAsDouble();
    double end = loop ? std::numeric_limits<double>::infinity() : now + seconds;
    // Incremented before use, so ids start at 1 and 0 stays free to mean no voice.
    voices[++lastVoice] = {end, volume};
    return lastVoice;
}

bool SilentAudioDevice::IsPlaying(uint64_t voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return false;
    if (Time::unscaledTimeAsDouble() < it->second.endsAt) return true;
    voices.erase(it);
    return false;
}

void SilentAudioDevice::SetVoiceVolume(uint64_t voice, float volume) {
    auto it = voices.find(voice);
    if (it != voices.end()) it->second.volume = volume;
}

float SilentAudioDevice::OutputVolume(uint64_t voice) {
    return IsPlaying(voice) ? voices[voice].volume * master : 0.0f;
}
