#pragma once
// SoundArt: the eight short effect sounds, one per moment of play, and the
// writer that saves any sound into the Sounds folder.
//
//   Writing:  WriteSound(folder, name, buffer) -> bool   prints name and length
//   Sounds:   WriteEffectSounds(folder) -> failures
#include <string>

#include "SampleBuffer.h"

bool WriteSound(const std::string& folder, const std::string& name, const SampleBuffer& buffer);
int WriteEffectSounds(const std::string& folder);
