/*
 * Forwards the global volume to Audio, which clamps and stores it.
 */
#include "runtime/audio/AudioListener.h"

#include "runtime/audio/Audio.h"

float AudioListener::volume() { return Audio::masterVolume(); }
void AudioListener::SetVolume(float v) { Audio::SetMasterVolume(v); }
