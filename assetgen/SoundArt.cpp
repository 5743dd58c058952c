/*
 * Builds each effect from scratch in its own buffer: tones and noise are added at their start
 * times, then Finish sets the level and smooths the ends. The gains inside one effect therefore
 * only balance its parts against each other; the peak passed to Finish decides how strong the
 * result is. Noise and scattered notes use fixed seeds, so a rerun draws the same values.
 * WriteEffectSounds renders and saves the effects one after another and counts those that failed.
 */
#include "SoundArt.h"

#include <cstdio>
#include <initializer_list>

#include "Rng.h"
#include "Synth.h"

namespace {

// The effects share one loudness: every one peaks just under full scale.
constexpr float effectPeak = 0.85f;

// Takes the buffer by value and returns it, so an effect can end in one expression. Fading after
// levelling can only lower samples, so the peak is never exceeded.
SampleBuffer Finish(SampleBuffer b, float peak = effectPeak) {
    b.Normalize(peak);
    // About 44 samples in and 529 out: the start stays crisp while a cut-off tail is still
    // softened.
    b.FadeEdges(0.001f, 0.012f);
    return b;
}

// A soft wooden pop: a falling sine with a small thump and a click of air.
SampleBuffer PiecePlaced() {
    SampleBuffer b(0.16f);
    // The glide of 0.5 drops the pitch an octave over the tone, from 520 to 260 Hz, and that fall
    // makes the pop.
    AddTone(b, {.hertz = 520, .length = 0.15f, .gain = 0.7f, .attack = 0.002f, .decay = 0.035f, .glide = 0.5f,
                .timbre = {{1.0f, 0.25f}, 20.0f}});
    AddTone(b, {.hertz = 150, .length = 0.12f, .gain = 0.5f, .attack = 0.003f, .decay = 0.04f, .glide = 0.8f, .timbre = Timbres::Sine()});
    AddNoise(b, {.length = 0.025f, .gain = 0.5f, .attack = 0.001f, .decay = 0.006f, .fromHertz = 2400, .toHertz = 1600,
                 .q = 0.9f, .seed = 11});
    return Finish(b, 0.8f);
}

// Two low, beating buzzes: a friendly "no".
SampleBuffer DropFailed() {
    SampleBuffer b(0.34f);
    for (float start : {0.0f, 0.16f}) {
        // Two tones 7 Hz apart drift in and out of step, which is heard as a rough beat about
        // seven times a second. Both glide by the same factor, so the beat slows only slightly.
        for (float hertz : {138.0f, 145.0f})
            AddTone(b, {.hertz = hertz, .start = start, .length = 0.14f, .gain = 0.35f, .attack = 0.006f, .release = 0.04f,
                        .glide = 0.93f, .timbre = Timbres::SoftSquare()});
    }
    return Finish(b, 0.45f);  // a square wave sounds loud for its peak
}

// A quick rising arpeggio of bells over a shimmer of bright noise.
SampleBuffer LineCleared() {
    SampleBuffer b(0.95f);
    // MIDI notes of a C major chord, from C6 up to E7.
    const float notes[] = {84, 88, 91, 96, 100};
    // The notes start 55 ms apart but last 600 ms, so they ring over each other. The last starts
    // at 0.22 s and ends at 0.82 s, inside the 0.95 s buffer.
    for (int i = 0; i < 5; ++i)
        AddTone(b, {.hertz = Midi(notes[i]), .start = i * 0.055f, .length = 0.6f, .gain = i == 4 ? 0.22f : 0.3f,
                    .attack = 0.003f, .decay = 0.2f, .release = 0.1f, .timbre = Timbres::Bell()});
    AddNoise(b, {.start = 0.02f, .length = 0.6f, .gain = 0.12f, .attack = 0.04f, .decay = 0.14f, .fromHertz = 6000,
                 .toHertz = 9000, .q = 2.5f, .seed = 23});
    // Glints: tiny high pings scattered over the first half second.
    Rng rng(29);
    // Members in braces are evaluated in order, so each glint draws its pitch, then its start,
    // then its gain. Reordering or adding a draw changes all the glints after it. The latest ends
    // by 0.62 s.
    for (int i = 0; i < 12; ++i)
        AddTone(b, {.hertz = rng.Range(3500.0f, 8000.0f), .start = rng.Range(0.04f, 0.5f), .length = 0.12f,
                    .gain = rng.Range(0.04f, 0.09f), .attack = 0.001f, .decay = 0.03f, .timbre = Timbres::Sine()});
    // A middle C under the bells gives the high sounds some body.
    AddTone(b, {.hertz = Midi(60), .length = 0.3f, .gain = 0.25f, .attack = 0.004f, .decay = 0.1f, .timbre = Timbres::Sine()});
    return Finish(b);
}

// Air swept upwards as the new hand slides in.
SampleBuffer PiecesDealt() {
    SampleBuffer b(0.42f);
    // Two sweeps overlap: this one carries the sound, while the quieter, higher one below starts
    // 50 ms later and adds brightness.
    AddNoise(b, {.length = 0.42f, .gain = 0.9f, .fromHertz = 380, .toHertz = 3200, .q = 1.3f, .seed = 37});
    AddNoise(b, {.start = 0.05f, .length = 0.34f, .gain = 0.4f, .fromHertz = 900, .toHertz = 6000, .q = 2.0f, .seed = 41});
    // A faint tone rising an octave, from 330 to 660 Hz, gives the noise a sense of pitch.
    AddTone(b, {.hertz = 330, .start = 0.08f, .length = 0.3f, .gain = 0.08f, .attack = 0.12f, .release = 0.15f, .glide = 2.0f, .timbre = Timbres::Sine()});
    return Finish(b, 0.6f);
}

// Four rising notes and a bright major chord: off we go.
SampleBuffer GameStart() {
    SampleBuffer b(1.1f);
    const float run[] = {67, 72, 76, 79};
    // Each note lasts 0.13 s but the next comes after 0.09 s, so they join without a gap. The
    // fourth ends at 0.40 s, just after the chord has entered at 0.38 s.
    for (int i = 0; i < 4; ++i)
        AddTone(b, {.hertz = Midi(run[i]), .start = i * 0.09f, .length = 0.13f, .gain = 0.28f, .attack = 0.004f,
                    .release = 0.05f, .timbre = Timbres::SoftSquare()});
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f})
        AddTone(b, {.hertz = Midi(note), .start = 0.38f, .length = 0.7f, .gain = 0.2f, .attack = 0.006f, .decay = 0.32f,
                    .release = 0.2f, .timbre = Timbres::SoftSquare()});
    // The bass is a C two octaves below the chord's lowest note.
    AddTone(b, {.hertz = Midi(48), .start = 0.38f, .length = 0.6f, .gain = 0.35f, .attack = 0.006f, .decay = 0.3f,
                .release = 0.2f, .timbre = Timbres::Triangle()});
    return Finish(b);
}

// Four slow falling notes; the last one sags and wavers.
SampleBuffer GameOver() {
    SampleBuffer b(1.75f);
    const float notes[] = {67, 64, 60};
    // Each note outlasts the 0.3 s step by 60 ms, so its release overlaps the next attack.
    for (int i = 0; i < 3; ++i)
        AddTone(b, {.hertz = Midi(notes[i]), .start = i * 0.3f, .length = 0.36f, .gain = 0.4f, .attack = 0.01f,
                    .decay = 0.4f, .release = 0.08f, .timbre = Timbres::Triangle()});
    // Starts as the fourth step and runs to 1.75 s, exactly the buffer's length; a longer note
    // would be cut there. The glide lowers it by 5 percent, from about 196 to 186 Hz.
    AddTone(b, {.hertz = Midi(55), .start = 0.9f, .length = 0.85f, .gain = 0.45f, .attack = 0.01f, .decay = 0.6f,
                .release = 0.3f, .glide = 0.95f, .vibratoHertz = 5.0f, .vibratoDepth = 0.008f, .timbre = Timbres::Triangle()});
    return Finish(b, 0.6f);
}

// A short, light tick.
SampleBuffer ButtonClick() {
    SampleBuffer b(0.07f);
    // The decay of 12 ms leaves little after the first few hundredths of a second, so the click
    // stays dry.
    AddTone(b, {.hertz = 1450, .length = 0.06f, .gain = 0.5f, .attack = 0.001f, .decay = 0.012f, .timbre = {{1.0f, 0.3f}, 30.0f}});
    AddNoise(b, {.length = 0.012f, .gain = 0.35f, .attack = 0.0005f, .decay = 0.003f, .fromHertz = 5000, .toHertz = 5000,
                 .q = 0.8f, .seed = 53});
    return Finish(b, 0.7f);
}

// "Ta-ta-ta-taa, ta-da!" on brass, ending in a held high note with bells on top.
SampleBuffer NewHighscore() {
    SampleBuffer b(1.9f);
    struct Step {
        float note, start, length;
    };
    // Notes are written an octave below where they sound: 60 plus the 12 added in the loop is
    // played as 72.
    const Step fanfare[] = {{60, 0.0f, 0.11f}, {60, 0.13f, 0.11f}, {60, 0.26f, 0.11f}, {67, 0.40f, 0.34f},
                            {64, 0.78f, 0.12f}, {67, 0.92f, 0.12f}};
    for (const Step& s : fanfare)
        AddTone(b, {.hertz = Midi(s.note + 12), .start = s.start, .length = s.length, .gain = 0.3f, .attack = 0.012f,
                    .release = 0.04f, .timbre = Timbres::Brass()});
    // The chord enters at 1.06 s, 20 ms after the last short note ends. Its top note gets almost
    // twice the gain of the others, so the melody stays on top.
    for (float note : {84.0f, 76.0f, 72.0f})
        AddTone(b, {.hertz = Midi(note), .start = 1.06f, .length = 0.8f, .gain = note == 84 ? 0.3f : 0.16f, .attack = 0.015f,
                    .decay = 0.9f, .release = 0.3f, .vibratoHertz = 5.5f, .vibratoDepth = 0.004f, .timbre = Timbres::Brass()});
    const float sparkle[] = {96, 100, 103, 108};
    for (int i = 0; i < 4; ++i)
        AddTone(b, {.hertz = Midi(sparkle[i]), .start = 1.08f + i * 0.06f, .length = 0.5f, .gain = 0.12f, .attack = 0.002f,
                    .decay = 0.18f, .release = 0.1f, .timbre = Timbres::Bell()});
    return Finish(b);
}

}  // namespace

bool WriteSound(const std::string& folder, const std::string& name, const SampleBuffer& buffer) {
    bool ok = buffer.WriteWav(folder + "/" + name + ".wav");
    // The printed folder is fixed text; the file itself goes to the folder passed in.
    std::printf("%-8s Sounds/%s.wav %.2f s\n", ok ? "wrote" : "FAILED", name.c_str(), buffer.Seconds());
    return ok;
}

// A failed file adds one and the rest are still written, so 0 means that all of them succeeded.
int WriteEffectSounds(const std::string& folder) {
    int failures = 0;
    failures += !WriteSound(folder, "button_click", ButtonClick());
    failures += !WriteSound(folder, "game_over", GameOver());
    failures += !WriteSound(folder, "game_start", GameStart());
    failures += !WriteSound(folder, "pieces_dealt", PiecesDealt());
    failures += !WriteSound(folder, "line_cleared", LineCleared());
    failures += !WriteSound(folder, "piece_placed", PiecePlaced());
    failures += !WriteSound(folder, "new_highscore", NewHighscore());
    failures += !WriteSound(folder, "drop_failed", DropFailed());
    return failures;
}
