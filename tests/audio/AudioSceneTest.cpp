/*
 * Loads one scene after another and checks which sounds live through the change. Both scenes are
 * copied beside a generated clip, so they load from the test's own assets. The music's object is
 * marked to be kept before the second load; the effect's is not, and goes with its scene.
 */
#include <gtest/gtest.h>

#include "TestSounds.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "../support/RuntimeFixture.h"

class AudioAcrossScenes : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Audio::Install(true);
        // At 0.2 s the clip is shorter than the 30 frames (0.5 s) run after each load, so only
        // looping keeps the music going.
        assets.Sound("Sounds/theme", {0.2});
        std::filesystem::create_directories(assets.root / "scenes");
        for (const char* scene : {"MusicFirst", "MusicNext"})
            std::filesystem::copy_file(std::filesystem::path(BLOCKPUZZLE_TEST_DATA) / "audio/scenes" / (std::string(scene) + ".json"),
                                       assets.root / "scenes" / (std::string(scene) + ".json"));
    }
    TestAssets assets;
};

TEST_F(AudioAcrossScenes, AKeptLoopingSourcePlaysOnThroughASceneLoad) {
    SceneManager::LoadSceneNow("MusicFirst");
    GameObject* music = GameObject::Find("Music");
    ASSERT_NE(music, nullptr);
    // A Ref tests false once its object is destroyed, so it can be asked after the load, where a
    // plain pointer could not.
    Ref<AudioSource> source = music->GetComponent<AudioSource>();
    Ref<AudioSource> effect = GameObject::Find("Effect")->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(effect->isPlaying());
    DontDestroyOnLoad(music);
    Frames(30);

    SceneManager::LoadSceneNow("MusicNext");
    Frames(30);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(effect);
    EXPECT_NE(GameObject::Find("Board"), nullptr);
}
