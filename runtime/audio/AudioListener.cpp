#include "AudioListener.h"

#include "audio/Audio.h"

float AudioListener::volume() { return Audio::masterVolume(); }
void AudioListener::SetVolume(float v) { Audio::SetMasterVolume(v); }
