/*
 * Checks how a source starts, ends and mixes its sound on the silent device. The fixture installs
 * that device and makes a half-second clip; tests then move time on with Frames, 60 to the second,
 * so lengths are exact and no real waiting is needed. The global volume outlives a test, so it is
 * set to 1 both before and after. Play and Stop show at once in isPlaying, while a changed volume
 * field is looked at a frame later.
 */
#include <gtest/gtest.h>

#include "TestSounds.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "../support/RuntimeFixture.h"

// Headless: the silent device keeps time with unscaled frame time.
class AudioSources : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Audio::Install(true);
        AudioListener::SetVolume(1);
        assets.Sound("Sounds/half", {0.5});
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        AudioListener::SetVolume(1);
    }

    AudioSource* Source(const std::string& name, bool loop = false, float volume = 1) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->clip = Resources::Load<AudioClip>("Sounds/half");
        s->loop = loop;
        s->volume = volume;
        return s;
    }

    TestAssets assets;
};

TEST_F(AudioSources, AOneShotPlaysForItsClipLengthInUnscaledTimeThenStops) {
    // A stopped game (0) and a fast one (3) must give the same times as the normal one: sound does
    // not follow the time scale.
    for (float timeScale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << timeScale);
        Time::SetTimeScale(timeScale);
        AudioSource* s = Source("effect");
        EXPECT_FALSE(s->isPlaying());
        s->Play();
        EXPECT_TRUE(s->isPlaying());   // at once, in the frame of Play
        Frames(27);                    // 0.45 s
        EXPECT_TRUE(s->isPlaying());
        Frames(6);                     // 0.55 s
        EXPECT_FALSE(s->isPlaying());
        // Clears this round's source, so the next time scale starts with an empty world.
        World::DestroyEverything();
    }
}

TEST_F(AudioSources, ALoopingSourcePlaysUntilStopped) {
    AudioSource* music = Source("music", true);
    music->Play();
    // 600 frames are 10 seconds, twenty times the clip's length.
    Frames(600);
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSources, PlayAgainStartsTheClipOverAndStopEndsItAtOnce) {
    AudioSource* s = Source("effect");
    s->Play();
    Frames(24);   // 0.4 s in
    s->Play();
    Frames(24);   // 0.4 s into the second start, 0.8 s after the first
    // Had the second Play not begun the clip again, it would have ended at 0.5 s, well before this
    // point at 0.8 s.
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSources, AGlobalVolumeOfZeroMutesPlayingAndNewSoundsWithoutStoppingThem) {
    AudioSource* before = Source("before", true, 0.5f);
    before->Play();
    AudioListener::SetVolume(0);
    AudioSource* after = Source("after", true);
    after->Play();
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_EQ(before->outputVolume(), 0);
    EXPECT_EQ(after->outputVolume(), 0);
    EXPECT_TRUE(before->isPlaying());
    EXPECT_TRUE(after->isPlaying());

    AudioListener::SetVolume(1);
    // The output is the source's own volume times the global one: 0.5 * 0 above, 0.5 * 1 here. The
    // source's setting comes through the mute unchanged.
    EXPECT_FLOAT_EQ(before->outputVolume(), 0.5f);
    EXPECT_FLOAT_EQ(after->outputVolume(), 1);
    // A value above the range is cut to 1.
    AudioListener::SetVolume(7);
    EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(AudioSources, AVolumeChangeReachesAPlayingSoundByTheNextFrame) {
    AudioSource* s = Source("music", true, 1);
    s->Play();
    s->volume = 0.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(s->outputVolume(), 0.25f);
}

TEST_F(AudioSources, ASourceSwitchedOffDeactivatedOrDestroyedStopsAndCannotPlay) {
    enum class How { Disable, Deactivate, Destroy };
    for (How how : {How::Disable, How::Deactivate, How::Destroy}) {
        SCOPED_TRACE((int)how);
        AudioSource* s = Source("effect", true);
        Ref<AudioSource> ref = s;
        s->Play();
        if (how == How::Disable) s->SetEnabled(false);
        if (how == How::Deactivate) s->gameObject()->SetActive(false);
        if (how == How::Destroy) Destroy(s->gameObject());
        Frames(1);
        // A destroyed source leaves an empty Ref, and `s` must not be used after that. The other
        // two ways leave the source in place, so a new Play can be tried and must do nothing.
        if (!ref) continue;
        EXPECT_FALSE(s->isPlaying());
        s->Play();
        EXPECT_FALSE(s->isPlaying());
        World::DestroyEverything();
    }
}

TEST_F(AudioSources, PlayOnAwakePlaysEachTimeTheSourceComesOn) {
    GameObject* go = GameObject::Create("jingle");
    // The object is off while the source is set up, so its clip and playOnAwake are in place
    // before it first comes on.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = Resources::Load<AudioClip>("Sounds/half");
    s->playOnAwake = true;
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // 40 frames are about 0.67 s, past the clip's end, so the sound heard after switching on again
    // is a new one.
    Frames(40);
    EXPECT_FALSE(s->isPlaying());
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSources, CopiesOfASourcePlayTheirOwnSoundsSideBySide) {
    AudioSource* base = Source("base", false, 0.7f);
    // The copies take over the clip and the volume of 0.7 but not a shared sound: stopping one
    // leaves the other playing, and the base stays quiet.
    AudioSource* first = Instantiate(base);
    AudioSource* second = Instantiate(base);
    first->Play();
    second->Play();
    EXPECT_FALSE(base->isPlaying());
    EXPECT_FLOAT_EQ(second->outputVolume(), 0.7f);
    first->Stop();
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(AudioSources, WithoutAClipNothingPlays) {
    auto* s = GameObject::Create("empty")->AddComponent<AudioSource>();
    s->Play();
    EXPECT_FALSE(s->isPlaying());
}
