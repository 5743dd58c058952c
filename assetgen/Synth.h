#pragma once
// Synth: the instruments behind every sound. A Tone is a note built from
// harmonics under one envelope; a Noise is a filtered hiss whose band can
// sweep. Both are mixed into a SampleBuffer, wrapped around its end when the
// buffer is a loop.
//
//   Pitch:    Midi(note) -> hertz (69 = A 440)
//   Notes:    AddTone(buffer, tone, wrap)
//   Hiss:     AddNoise(buffer, noise, wrap)
//   Timbres:  Sine(), Bell(), Soft square(), Triangle(), Brass(), MusicBox()
#include <cstdint>
#include <vector>

#include "SampleBuffer.h"

struct Timbre {
    std::vector<float> harmonics{1.0f};  // amplitude of harmonic 1, 2, 3 ...
    float damping = 0.0f;                // extra decay per second for each harmonic above the first
};

struct Tone {
    float hertz = 440.0f;
    float start = 0.0f;       // seconds
    float length = 0.2f;      // seconds, release included
    float gain = 0.5f;
    float attack = 0.005f;    // seconds to full level
    float decay = 0.0f;       // exponential time constant in seconds; 0 holds the level
    float release = 0.02f;    // seconds of fade at the end of the length
    float glide = 1.0f;       // pitch ratio reached at the end of the length
    float vibratoHertz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the pitch
    Timbre timbre;
};

struct Noise {
    float start = 0.0f;
    float length = 0.1f;
    float gain = 0.3f;
    float attack = 0.002f;
    float decay = 0.0f;        // 0: the level follows a smooth rise and fall over the length
    float fromHertz = 1000.0f; // band centre at the start ...
    float toHertz = 1000.0f;   // ... and at the end
    float q = 1.0f;
    uint32_t seed = 1;
};

float Midi(float note);
void AddTone(SampleBuffer& buffer, const Tone& tone, bool wrap = false);
void AddNoise(SampleBuffer& buffer, const Noise& noise, bool wrap = false);

namespace Timbres {
Timbre Sine();
Timbre Bell();
Timbre SoftSquare();
Timbre Triangle();
Timbre Brass();
Timbre MusicBox();
}  // namespace Timbres
