#pragma once
// Audio: the sound output behind AudioSource, AudioClip and AudioListener.
//   Install(headless)   headless: the silent device, no sound card at all.
//                       Otherwise the backend's sound card (Backend::OpenAudioDevice:
//                       SDL_mixer on the desktop), opened on a thread so no frame waits for
//                       it; the thread starts at the end of the frame that installed it
//                       (the first frame is drawn by then). It comes in at the end of the
//                       first frame after it opened, and the first use of sound before
//                       then waits for it (starting it if need be). When no sound device
//                       opens, a log line and the silent device (never a failure).
//                       Also adds the audio module to the frame (its Shutdown
//                       closes the device). Installing again switches devices:
//                       sounds of the old device stop.
//   InstallDevice(d)    makes a device the backend opened itself the one in use (the
//                       browser's, which opens on the main thread); adds the module too
//   isSilent()          true while the silent device is in use
//   deviceName()        "silent" or "SDL_mixer (<driver>)"
//   Uninstall()         closes the device; the silent device takes over
//
// For runtime/audio itself:
//   Device() / DeviceSerial()   the device in use (the silent one until Install) and its number
//   PrepareClip(clip)           decodes the clip for the device in use if it has not yet
//   PrepareClipAhead(clip)      the same, except while the sound card is still opening:
//                               then the clip is left to its first play
//   ReleaseClip(clip)           frees the clip's decoded sound
#include <cstdint>
#include <memory>
#include <string>

class AudioDevice;
class AudioClip;

class Audio {
public:
    static void Install(bool headless);
    static void InstallDevice(std::unique_ptr<AudioDevice> device);
    static bool isSilent();
    static std::string deviceName();
    static void Uninstall();

    static AudioDevice& Device();
    static uint64_t DeviceSerial();
    static void* PrepareClip(AudioClip& clip);
    static void PrepareClipAhead(AudioClip& clip);
    static void ReleaseClip(AudioClip& clip);
    static float masterVolume();
    static void SetMasterVolume(float v);
};
