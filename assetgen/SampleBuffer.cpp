/*
 * Holds sound as floats that callers fill by adding, then level, fade and save. Sums may pass 1.0
 * in memory without harm, because the range is enforced only when WriteWav clamps each sample.
 * Normalize measures the whole buffer, so it belongs after the last Add.
 */
#include "SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

SampleBuffer::SampleBuffer(float seconds) : samples(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

SampleBuffer SampleBuffer::FromCount(size_t count) {
    SampleBuffer b;
    b.samples.assign(count, 0.0f);
    return b;
}

void SampleBuffer::Add(long index, float value) {
    if (index >= 0 && index < static_cast<long>(samples.size())) samples[index] += value;
}

void SampleBuffer::AddWrapped(long index, float value) {
    long n = static_cast<long>(samples.size());
    // The second modulo lifts negative indices: with n = 100, -30 gives 70 and 230 gives 30. The
    // buffer must not be empty, as n is the divisor.
    samples[((index % n) + n) % n] += value;
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void SampleBuffer::Normalize(float peak) {
    float current = Peak();
    // Silence stays silence; no gain could raise it, and the division below would be by zero.
    if (current <= 0.0f) return;
    float gain = peak / current;
    for (float& s : samples) s *= gain;
}

// Raised-cosine edges, so no sound starts or stops with a click.
void SampleBuffer::FadeEdges(float inSeconds, float outSeconds) {
    size_t in = std::min(samples.size(), static_cast<size_t>(inSeconds * sampleRate));
    size_t out = std::min(samples.size(), static_cast<size_t>(outSeconds * sampleRate));
    // The factor is 0 at the first sample and nears 1 at the end of the fade. A fade of zero
    // samples skips the loop, so i / in never divides by zero.
    for (size_t i = 0; i < in; ++i) samples[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / in);
    for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / out);
}

namespace {

void Put16(std::ofstream& out, uint16_t v) {
    // WAV wants the low byte first, whatever the machine's own byte order.
    char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

bool SampleBuffer::WriteWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);                 // format chunk size
    Put16(out, 1);                  // PCM
    Put16(out, 1);                  // mono
    Put32(out, sampleRate);
    Put32(out, sampleRate * 2);     // bytes per second
    Put16(out, 2);                  // bytes per frame
    Put16(out, 16);                 // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first stops an over-full mix from wrapping round in 16 bits: 1.5 becomes 32767.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return out.good();
}
