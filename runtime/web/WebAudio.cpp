// Sound in the browser: not built yet. The page plays silently, and the
// audio module says why in the log, as it does on a desktop with no device.
#include "runtime/backend/desktop/MixerAudioDevice.h"

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
    if (error) *error = "no sound device in the browser build yet";
    return nullptr;
}

void MixerAudioDevice::ReleaseThreadState() {}
