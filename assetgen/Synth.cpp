/*
 * Renders tones and filtered noise sample by sample and adds them to a buffer, so calls layer up
 * rather than overwrite. Both generators turn start and length into sample counts, shape the
 * signal with an envelope and hand it to Mix. With wrap set, samples past the end land at the
 * start; otherwise the buffer drops them.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Rng.h"
#include "StateVariableFilter.h"

namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

float Envelope(float t, float length, float attack, float decay, float release) {
    float level = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    // Eases the attack at both ends: a quarter of the way in, the level is 0.16 rather than 0.25.
    level = level * level * (3.0f - 2.0f * level);
    if (decay > 0.0f) level *= std::exp(-t / decay);
    float left = length - t;
    // The release scales whatever level is left down to zero at the tone's end, so it works with
    // or without a decay.
    if (release > 0.0f && left < release) level *= std::max(0.0f, left / release);
    return level;
}

void Mix(SampleBuffer& buffer, long index, float value, bool wrap) {
    if (wrap)
        buffer.AddWrapped(index, value);
    else
        buffer.Add(index, value);
}

}  // namespace

// Twelve notes double the frequency: 69 is 440 Hz and 81 is 880 Hz.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Phase is accumulated in double precision: a long pad note would otherwise
// drift audibly out of tune as the float phase loses digits.
void AddTone(SampleBuffer& buffer, const Tone& tone, bool wrap) {
    const float rate = SampleBuffer::sampleRate;
    long first = std::lround(tone.start * rate);
    long count = std::lround(tone.length * rate);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        float t = i / rate;
        float progress = static_cast<float>(i) / count;
        // Glide is the ratio of end to start pitch, spread evenly by ear: 520 Hz with 0.5 is at
        // 368 Hz halfway. A glide of 1 holds the pitch.
        float hertz = tone.hertz * std::pow(tone.glide, progress);
        if (tone.vibratoDepth > 0.0f) hertz *= 1.0f + tone.vibratoDepth * std::sin(twoPi * tone.vibratoHertz * t);
        phase += hertz / rate;
        // Phase counts turns, and whole turns can be dropped because every harmonic is a whole
        // multiple of it.
        phase -= std::floor(phase);
        float sum = 0.0f;
        for (size_t h = 0; h < tone.timbre.harmonics.size(); ++h) {
            float partialHertz = hertz * (h + 1);
            // Harmonics rise in order, so the first one too high ends the loop; near half the
            // sample rate they would fold back as false tones.
            if (partialHertz > rate * 0.45f) break;
            // Higher harmonics die sooner: with damping 9, the third is down to 17 percent after
            // 0.1 s.
            float fade = h == 0 ? 1.0f : std::exp(-tone.timbre.damping * h * t);
            sum += tone.timbre.harmonics[h] * fade * std::sin(static_cast<float>(twoPi * std::fmod(phase * (h + 1), 1.0)));
        }
        float level = Envelope(t, tone.length, tone.attack, tone.decay, tone.release);
        Mix(buffer, first + i, sum * level * tone.gain, wrap);
    }
}

void AddNoise(SampleBuffer& buffer, const Noise& noise, bool wrap) {
    const float rate = SampleBuffer::sampleRate;
    long first = std::lround(noise.start * rate);
    long count = std::lround(noise.length * rate);
    Rng rng(noise.seed);
    StateVariableFilter filter;
    for (long i = 0; i < count; ++i) {
        float t = i / rate;
        float progress = static_cast<float>(i) / count;
        // Sweeps by equal ratios, so 380 to 3200 Hz passes 1103 Hz halfway. Both frequencies must
        // be above zero.
        filter.SetCutoff(noise.fromHertz * std::pow(noise.toHertz / noise.fromHertz, progress), noise.q);
        float band = filter.Process(rng.Signed()).band;
        // With a decay the noise strikes and dies away; without one it swells from zero to full at
        // the middle and back.
        float level = noise.decay > 0.0f ? Envelope(t, noise.length, noise.attack, noise.decay, 0.01f)
                                         : std::pow(std::sin(std::numbers::pi_v<float> * progress), 2.0f);
        Mix(buffer, first + i, band * level * noise.gain, wrap);
    }
}

namespace Timbres {

// The list gives each harmonic's strength from the fundamental up, followed by the damping. Zeros
// in SoftSquare and Triangle leave only odd harmonics, falling roughly as 1/n and 1/n squared.
Timbre Sine() { return {{1.0f}, 0.0f}; }
Timbre Bell() { return {{1.0f, 0.45f, 0.22f, 0.1f}, 9.0f}; }
Timbre SoftSquare() { return {{1.0f, 0.0f, 0.33f, 0.0f, 0.2f, 0.0f, 0.14f, 0.0f, 0.11f}, 4.0f}; }
Timbre Triangle() { return {{1.0f, 0.0f, 0.11f, 0.0f, 0.04f}, 0.0f}; }
Timbre Brass() { return {{1.0f, 0.7f, 0.5f, 0.35f, 0.22f, 0.14f, 0.08f}, 1.5f}; }
Timbre MusicBox() { return {{1.0f, 0.22f, 0.07f}, 4.0f}; }

}  // namespace Timbres
