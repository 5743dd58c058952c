// Effect sounds in temporary sources, the sound switch, and the music.
#include "GameTest.h"

#include "runtime/audio/AudioSource.h"
#include "audio/BackgroundMusic.h"
#include "audio/SoundsManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
// Lists the manager's children whose names hold "_AudioSource", in child order. The first test
// relies on that order to see the sources in the order the sounds were asked for.
std::vector<std::string> TemporarySources() {
    std::vector<std::string> names;
    for (Transform* child : SoundsManager::instance->transform()->Children())
        if (child->gameObject()->name.find("_AudioSource") != std::string::npos) names.push_back(child->gameObject()->name);
    return names;
}

// Builds the name a temporary source gets from its clip. The index goes straight into gameSounds,
// so it must be in range and the scene must be loaded.
std::string SourceNameOf(size_t clipIndex) {
    return SoundsManager::instance->gameSounds[clipIndex]->name() + "_AudioSource";
}
}  // namespace

using Sounds = GameTest;

// Clip 5 belongs to the placement and clip 7 to the failed move. No frame runs between the two
// calls, so both sources must exist side by side: the second sound may not replace the first.
TEST_F(Sounds, TwoEffectsOfOneFramePlayTogetherAndRemoveTheirSourcesWhenDone) {
    Launch();
    Frames(120);   // the start sound has ended
    ASSERT_TRUE(TemporarySources().empty());
    SoundsManager::instance->PlayTetrimoPlacement();
    SoundsManager::instance->PlayMoveFailed();
    auto playing = TemporarySources();
    EXPECT_EQ(playing, (std::vector<std::string>{SourceNameOf(5), SourceNameOf(7)}));
    float longest = std::max(SoundsManager::instance->gameSounds[5]->length, SoundsManager::instance->gameSounds[7]->length);
    // Turns the longer clip's seconds into frames at 60 a second, plus 3 to spare for the cast's
    // rounding and the removal. A clip of 0.5 s would give 30 + 3 = 33 frames.
    Frames((int)(longest * 60) + 3);
    EXPECT_TRUE(TemporarySources().empty());
}

// One stored preference with the listener volume it must give: 1 for sounding, 0 for muted.
struct SwitchCase {
    const char* name;
    const char* stored;   // nullptr: no preference
    float volume;
};

class SoundSwitch : public GameTest, public ::testing::WithParamInterface<SwitchCase> {};

// At launch just the exact text "0" mutes, so "x" leaves the volume at 1. The sound button reads
// "x" as off, so the two rules agree for "0", "1" and a missing key, but not for other texts.
TEST_P(SoundSwitch, MutesOnlyOnAStoredZero) {
    if (GetParam().stored) PlayerPrefs::SetString("audioEnabled", GetParam().stored);
    Launch();
    Frames(2);
    EXPECT_FLOAT_EQ(AudioListener::volume(), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(, SoundSwitch,
                         ::testing::Values(SwitchCase{"Missing", nullptr, 1}, SwitchCase{"On", "1", 1},
                                           SwitchCase{"Off", "0", 0}, SwitchCase{"Unknown", "x", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start time is compared as well as the pointer, because the same object could have been
// stopped and played again. The count over the world catches a second music object brought in by
// the reloaded scene.
TEST_F(Sounds, TheMusicStartsOnceAndPlaysOnAcrossSceneLoads) {
    Launch();
    Frames(2);
    BackgroundMusic* music = BackgroundMusic::instance;
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->audio->isPlaying());
    double startedAt = music->audio->playStartedAt;
    SceneManager::LoadScene("Game");
    Frames(3);
    EXPECT_EQ(BackgroundMusic::instance.get(), music);
    EXPECT_EQ(music->audio->playStartedAt, startedAt) << "not restarted";
    int musicObjects = 0;
    // The comparison adds 1 for an object that carries the music component and 0 for any other.
    World::ForEachObject([&](GameObject* go) { musicObjects += go->GetComponent<BackgroundMusic>() != nullptr; });
    EXPECT_EQ(musicObjects, 1);
}

TEST_F(Sounds, ANewBestSoundsFromTheSecondGameOnOncePerScene) {
    // Looks the manager up on each call instead of keeping a pointer, so it still counts on the
    // right one after the relaunch.
    auto newBestSources = [] { return SoundSources(SoundsManager::instance->gameSounds[6]->name()); };
    Launch();
    Frames(1);
    // The added points rise from 5 to 6 to 7, so each beats the best before it even when the score
    // starts from zero.
    ScoreHandler::instance->increaseScore(5);
    EXPECT_EQ(newBestSources(), 0) << "the first game on a device";
    Relaunch();
    Frames(1);
    ScoreHandler::instance->increaseScore(6);
    EXPECT_EQ(newBestSources(), 1);
    // The reset arms the score keeper's event again, so the 7 points raise a second one. That the
    // count stays at 1 comes from the sound's own limit for the scene.
    ScoreHandler::instance->reset();
    ScoreHandler::instance->increaseScore(7);
    EXPECT_EQ(newBestSources(), 1) << "once per scene";
}
