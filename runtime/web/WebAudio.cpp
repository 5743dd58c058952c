// The page's sound is OpenAlAudioDevice, which the page's entry installs on
// the main thread (Web Audio lives there). The desktop's way in, opening
// SDL_mixer on a thread of its own, finds no device in the browser.
#include "runtime/backend/desktop/MixerAudioDevice.h"

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
    if (error) *error = "the browser's sound is OpenAL, installed by the page";
    return nullptr;
}

void MixerAudioDevice::ReleaseThreadState() {}
