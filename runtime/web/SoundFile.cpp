/*
 * Turns Ogg Vorbis and WAV files into interleaved 16-bit samples, and registers the loader that
 * makes audio clips from either kind. Loading an Ogg clip reads only its stream's properties,
 * while Decode later produces the samples from the file itself. Both paths choose the format by
 * the file name's ending alone.
 */
#include "runtime/web/SoundFile.h"

#include <fstream>
#include <memory>

#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/WavHeader.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-value"
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wsign-compare"
#include <stb/stb_vorbis.h>
#pragma clang diagnostic pop

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::optional<SoundFile::Samples> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

std::optional<SoundFile::Samples> DecodeOgg(const std::string& file, std::string* error) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &decoded);
    if (frames < 0 || !decoded) return Fail(error, "not an Ogg Vorbis file");
    // Takes ownership before the channel check, so the early return frees the decoder's buffer
    // too.
    std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
    if (channels < 1 || channels > 2) return Fail(error, "only mono and stereo sounds play");
    // The decoder counts samples per channel, so 100 stereo frames make 200 values.
    SoundFile::Samples s{channels, rate, std::vector<int16_t>(decoded, decoded + (size_t)frames * channels)};
    return s;
}

std::optional<SoundFile::Samples> DecodeWav(const std::string& file, std::string* error) {
    std::optional<WavHeader> h = WavHeader::Read(file, error);
    if (!h) return std::nullopt;
    if (h->format != 1 || (h->bitsPerSample != 8 && h->bitsPerSample != 16))
        return Fail(error, "only 8- and 16-bit PCM sounds play");
    if (h->channels > 2) return Fail(error, "only mono and stereo sounds play");
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(h->dataBytes);
    // A short read sets the stream's fail state, so a file with less data than its header promises
    // is refused whole.
    if (!in.seekg((std::streamoff)h->dataOffset) || !in.read((char*)bytes.data(), (std::streamsize)bytes.size()))
        return Fail(error, "the sound data is cut short");
    SoundFile::Samples s{h->channels, h->sampleRate, {}};
    if (h->bitsPerSample == 8) {   // unsigned bytes around 128
        // Silence at 128 becomes 0, while 0 becomes -32768 and 255 becomes 32512.
        for (unsigned char b : bytes) s.pcm.push_back((int16_t)((b - 128) << 8));
    } else {
        // Low byte first, so 34 12 in hex gives 0x1234. A leftover odd byte is dropped.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) s.pcm.push_back((int16_t)(bytes[i] | (bytes[i + 1] << 8)));
    }
    return s;
}

// A clip from an Ogg Vorbis file: its length and shape from the stream, decoded later by the device.
std::unique_ptr<AudioClip> LoadOgg(const std::string& file) {
    int failure = 0;
    stb_vorbis* stream = stb_vorbis_open_filename(file.c_str(), &failure, nullptr);
    if (!stream) {
        Debug::LogError("Audio: " + file + " is not a usable Ogg Vorbis file");
        return nullptr;
    }
    stb_vorbis_info info = stb_vorbis_get_info(stream);
    auto clip = std::make_unique<AudioClip>();
    clip->frequency = (int)info.sample_rate;
    clip->channels = info.channels;
    // The length is in seconds: 66150 samples per channel at 44100 Hz give 1.5. A rate of zero
    // gives 0 instead of a division by zero.
    clip->length = info.sample_rate ? (float)stb_vorbis_stream_length_in_samples(stream) / (float)info.sample_rate : 0;
    clip->file = file;
    stb_vorbis_close(stream);
    Audio::PrepareClip(*clip);
    return clip;
}
}  // namespace

std::optional<SoundFile::Samples> SoundFile::Decode(const std::string& file, std::string* error) {
    // The comparison is case-sensitive, so a name ending in ".OGG" goes to the WAV decoder.
    return EndsWith(file, ".ogg") ? DecodeOgg(file, error) : DecodeWav(file, error);
}

void SoundFile::RegisterClipLoader() {
    Resources::RegisterLoader(typeid(AudioClip), {".ogg", ".wav"}, [](const std::string& file) -> std::unique_ptr<Asset> {
        if (EndsWith(file, ".ogg")) return LoadOgg(file);
        return AudioClip::LoadWAV(file);
    });
}
