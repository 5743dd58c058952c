#include "MusicArt.h"

#include <vector>

#include "SampleBuffer.h"
#include "SoundArt.h"
#include "Synth.h"

namespace {

constexpr int beatsPerMinute = 84;  // 31500 samples a beat: the loop is a whole number of samples
constexpr int beatsPerBar = 4;
constexpr int bars = 4;
constexpr float beat = 60.0f / beatsPerMinute;
constexpr float musicPeak = 0.45f;  // the effects play over it, so it stays below them

struct Chord {
    float bass;
    std::vector<float> pad;
    std::vector<float> arpeggio;  // eight eighth notes
};

// Cmaj7, Am7, Fmaj7, G6: no tension that asks to be resolved, so it can loop for ever.
const std::vector<Chord>& Progression() {
    static const std::vector<Chord> chords{
        {48, {60, 64, 67, 71}, {72, 79, 76, 83, 84, 83, 79, 76}},
        {45, {57, 60, 64, 67}, {69, 76, 72, 79, 81, 79, 76, 72}},
        {41, {57, 60, 64, 65}, {65, 72, 69, 76, 77, 76, 72, 69}},
        {43, {59, 62, 64, 67}, {67, 74, 71, 76, 79, 76, 74, 71}},
    };
    return chords;
}

void AddPad(SampleBuffer& loop, const Chord& chord, float start) {
    for (float note : chord.pad)
        for (float detune : {-0.0025f, 0.0025f})
            AddTone(loop, {.hertz = Midi(note) * (1.0f + detune), .start = start, .length = beat * beatsPerBar + 1.2f,
                           .gain = 0.035f, .attack = 0.9f, .release = 1.4f, .timbre = {{1.0f, 0.12f, 0.04f}, 0.0f}},
                    true);
}

void AddBass(SampleBuffer& loop, const Chord& chord, float start) {
    AddTone(loop, {.hertz = Midi(chord.bass), .start = start, .length = beat * 2.2f, .gain = 0.24f, .attack = 0.02f,
                   .decay = 1.1f, .release = 0.4f, .timbre = {{1.0f, 0.3f, 0.08f}, 1.5f}},
            true);
    AddTone(loop, {.hertz = Midi(chord.bass + 7), .start = start + beat * 2, .length = beat * 2.2f, .gain = 0.17f,
                   .attack = 0.02f, .decay = 1.0f, .release = 0.4f, .timbre = {{1.0f, 0.3f, 0.08f}, 1.5f}},
            true);
}

void AddArpeggio(SampleBuffer& loop, const Chord& chord, float start) {
    const float accents[] = {1.0f, 0.62f, 0.8f, 0.62f, 0.92f, 0.62f, 0.8f, 0.58f};
    for (int i = 0; i < 8; ++i)
        AddTone(loop, {.hertz = Midi(chord.arpeggio[i]), .start = start + i * beat * 0.5f, .length = 1.1f,
                       .gain = 0.13f * accents[i], .attack = 0.004f, .decay = 0.42f, .release = 0.25f,
                       .timbre = Timbres::MusicBox()},
                true);
}

// Feedback echo solved round the loop: each pass feeds the previous pass's
// output back, and after a few passes the echoes have died to nothing.
SampleBuffer Echo(const SampleBuffer& dry, float delaySeconds, float feedback) {
    size_t n = dry.Size();
    size_t delay = static_cast<size_t>(delaySeconds * SampleBuffer::sampleRate);
    SampleBuffer wet = dry;
    for (int pass = 0; pass < 8; ++pass) {
        SampleBuffer next = dry;
        for (size_t i = 0; i < n; ++i) next[i] += feedback * wet[(i + n - delay) % n];
        wet = next;
    }
    return wet;
}

}  // namespace

int WriteMusic(const std::string& folder) {
    size_t samples = static_cast<size_t>(bars * beatsPerBar) * SampleBuffer::sampleRate * 60 / beatsPerMinute;
    SampleBuffer music = SampleBuffer::FromCount(samples);
    SampleBuffer arpeggio = SampleBuffer::FromCount(samples);
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = Progression()[bar];
        float start = bar * beatsPerBar * beat;
        AddPad(music, chord, start);
        AddBass(music, chord, start);
        AddArpeggio(arpeggio, chord, start);
    }
    SampleBuffer echoed = Echo(arpeggio, beat * 0.75f, 0.32f);
    for (size_t i = 0; i < samples; ++i) music[i] += echoed[i];
    music.Normalize(musicPeak);
    return WriteSound(folder, "music_loop", music) ? 0 : 1;
}
