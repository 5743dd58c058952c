#pragma once
// SampleBuffer: mono audio at 44100 Hz in floats, written as 16-bit PCM WAV.
// Sounds are mixed into it by adding; a loop adds "wrapped", so whatever
// rings past its end is heard again at its start and the loop has no seam.
//
//   Size:      SampleBuffer(seconds), FromCount(samples), Size(), Seconds()
//   Mixing:    Add(index, value), AddWrapped(index, value), operator[]
//   Levels:    Peak(), Normalize(peak), FadeEdges(inSeconds, outSeconds)
//   Output:    WriteWav(path) -> bool
#include <cstddef>
#include <string>
#include <vector>

class SampleBuffer {
public:
    static constexpr int sampleRate = 44100;

    explicit SampleBuffer(float seconds);
    static SampleBuffer FromCount(size_t samples);

    size_t Size() const { return samples.size(); }
    float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
    float& operator[](size_t i) { return samples[i]; }
    float operator[](size_t i) const { return samples[i]; }

    void Add(long index, float value);
    void AddWrapped(long index, float value);

    float Peak() const;
    void Normalize(float peak);
    void FadeEdges(float inSeconds, float outSeconds);

    bool WriteWav(const std::string& path) const;

private:
    SampleBuffer() = default;
    std::vector<float> samples;
};
