/*
 * Turns WAV files into clips: the loader registered for .wav reads just the header, and Audio
 * decodes the sound either right after loading or at the first play. The destructor gives the
 * decoded sound back through Audio, which frees it only if the device that decoded it is still in
 * use.
 */
#include "runtime/audio/AudioClip.h"

#include "runtime/audio/Audio.h"
#include "runtime/audio/WavHeader.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"

namespace {
// Registered at start-up, so scenes can name clips whether or not a device was installed.
const bool registered = [] {
    Resources::RegisterLoader(typeid(AudioClip), {".wav"},
                              [](const std::string& file) -> std::unique_ptr<Asset> { return AudioClip::LoadWAV(file); });
    return true;
}();
}

std::unique_ptr<AudioClip> AudioClip::LoadWAV(const std::string& file) {
    std::string error;
    auto header = WavHeader::Read(file, &error);
    if (!header) {
        Debug::LogError("Audio: " + file + " is not a usable WAV file: " + error);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->length = (float)header->seconds();
    clip->frequency = header->sampleRate;
    clip->channels = header->channels;
    clip->file = file;
    // Needs clip->file, set just above, because the device decodes from that path. While the sound
    // card is opening this leaves the clip undecoded.
    Audio::PrepareClipAhead(*clip);
    return clip;
}

std::string AudioClip::name() const {
    size_t slash = resourcePath.rfind('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

AudioClip::~AudioClip() { Audio::ReleaseClip(*this); }
