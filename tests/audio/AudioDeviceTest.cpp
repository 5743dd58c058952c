/*
 * Checks sound through SDL_mixer, from the search for a card to playing, volume and the change to
 * the silent device. Each test names a driver in the environment, then calls
 * Audio::Install(false), and only then plays sources that share one long clip. The installed
 * device, the global volume and the environment variable belong to the whole process, so the
 * fixture puts them back after each test. Apart from the test that waits for the first frame,
 * asking Audio about its device is enough to have the answer.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TestSounds.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/backend/desktop/MixerAudioDevice.h"
#include "runtime/core/GameObject.h"
#include "../support/RuntimeFixture.h"

// The desktop device, driven through SDL's audio driver choice: "dummy" is a
// sound card that plays into nothing, an unknown name is no sound card at all.
class DesktopAudio : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        const char* old = std::getenv("SDL_AUDIODRIVER");
        // Kept apart from the text because a variable that is not set differs from one set to
        // nothing, and TearDown restores either.
        hadDriver = old != nullptr;
        if (old) oldDriver = old;
        // Five seconds is long enough that a sound does not run out while a test looks at it.
        assets.Sound("Sounds/long", {5.0, 44100, 2, 16});
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        Audio::Install(true);
        AudioListener::SetVolume(1);
        if (hadDriver) setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

    AudioSource* Source(bool loop) {
        auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
        s->clip = Resources::Load<AudioClip>("Sounds/long");
        s->loop = loop;
        return s;
    }

    TestAssets assets;
    bool hadDriver = false;
    std::string oldDriver;
};

TEST_F(DesktopAudio, WithoutASoundCardTheGamePlaysSilentlyAndSaysSo) {
    UseDriver("no-such-driver");
    Audio::Install(false);
    EXPECT_TRUE(Audio::isSilent());
    bool logged = false;
    // rfind from position 0 matches only at the start of a line; the reason after the bracket is
    // left open.
    for (auto& line : Debug::RecentLines()) logged |= line.rfind("Audio: no sound device (", 0) == 0;
    EXPECT_TRUE(logged);
    AudioSource* s = Source(false);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
}

// Looking for a sound card loads libraries and probes devices; beside the
// window's first frame that slows it, so it starts once that frame is done.
TEST_F(DesktopAudio, TheSoundCardIsLookedForOnceTheFirstFrameIsDone) {
    UseDriver("dummy");
    Audio::Install(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The short sleep gives a search started too early the time to show itself.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    Frames(1);   // ends with the search started, with no use of sound asking for it
    // The search need not be over when the frame ends, so this polls for up to 600 * 5 ms, three
    // seconds, and goes on as soon as audio is up.
    for (int wait = 0; wait < 600 && SDL_WasInit(SDL_INIT_AUDIO) == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(Audio::deviceName(), "SDL_mixer (dummy)");
}

TEST_F(DesktopAudio, OnASoundCardSourcesPlayStopAndFollowTheGlobalVolume) {
    UseDriver("dummy");
    Audio::Install(false);
    ASSERT_FALSE(Audio::isSilent());
    EXPECT_EQ(Audio::deviceName(), "SDL_mixer (dummy)");

    AudioSource* s = Source(false);
    s->volume = 0.5f;
    s->Play();
    EXPECT_NE(s->clip->backendChunk, nullptr);
    EXPECT_NEAR(s->clip->length, 5.0, 1e-4);
    EXPECT_TRUE(s->isPlaying());
    // SDL_mixer keeps volume in 128 steps of about 0.008 each, so the tolerance leaves room for
    // one step of rounding.
    EXPECT_NEAR(s->outputVolume(), 0.5f, 0.01f);
    AudioListener::SetVolume(0);
    EXPECT_EQ(s->outputVolume(), 0);
    AudioListener::SetVolume(1);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(DesktopAudio, MoreSoundsThanChannelsStillAllPlay) {
    UseDriver("dummy");
    Audio::Install(false);
    ASSERT_FALSE(Audio::isSilent());
    std::vector<AudioSource*> sources;
    // The sources loop, so none ends and frees its channel: the last eight can play only if
    // channels are added.
    for (int i = 0; i < MixerAudioDevice::kStartChannels + 8; ++i) {
        sources.push_back(Source(true));
        sources.back()->Play();
    }
    for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());
    sources.front()->Stop();
    EXPECT_FALSE(sources.front()->isPlaying());
    EXPECT_TRUE(sources.back()->isPlaying());
}

TEST_F(DesktopAudio, SwitchingToTheSilentDeviceStopsTheCardsSoundsAndClipsStillPlay) {
    UseDriver("dummy");
    Audio::Install(false);
    ASSERT_FALSE(Audio::isSilent());
    AudioSource* s = Source(true);
    s->Play();
    Audio::Install(true);
    EXPECT_TRUE(Audio::isSilent());
    EXPECT_FALSE(s->isPlaying());
    // The clip was first played on the card; the same clip must now play on the device that took
    // its place.
    s->Play();
    EXPECT_TRUE(s->isPlaying());
}
