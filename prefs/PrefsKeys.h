#pragma once
// Every key the game keeps in the player's preferences, each with the one
// value it reads as while the player has none stored. The names are the
// player's saved data: they are never renamed, and a key missing here is a
// compile error rather than a new entry in the player's file.
#include <string>

#include "runtime/prefs/PlayerPrefs.h"

struct IntPref {
    const char* key;
    int missing = 0;
    int Get() const { return PlayerPrefs::GetInt(key, missing); }
    void Set(int value) const { PlayerPrefs::SetInt(key, value); }
};

struct FloatPref {
    const char* key;
    float missing = 0.0f;
    float Get() const { return PlayerPrefs::GetFloat(key, missing); }
    void Set(float value) const { PlayerPrefs::SetFloat(key, value); }
};

struct StringPref {
    const char* key;
    const char* missing = "";
    std::string Get() const { return PlayerPrefs::GetString(key, missing); }
    void Set(const std::string& value) const { PlayerPrefs::SetString(key, value); }
};

namespace PrefsKeys {

// Scores and counters.
inline constexpr IntPref highScore{"HIGHSCORE"};
inline constexpr IntPref lifetimeScore{"LIFETIMESCORE"};
inline constexpr IntPref specialPoints{"SPECIALPOINTS"};
inline constexpr IntPref numberOfGames{"NUMBEROFGAMES"};
inline constexpr IntPref playTimes{"playTimes"};
inline constexpr IntPref scoreBest{"scoreBest"};
// 1 once the player rated the game, 99 once they declined.
inline constexpr IntPref isRated{"isRated"};

// The saved game. A missing board reads as "0", which no board accepts; a
// missing hand as one empty spawn point.
inline constexpr IntPref hasToResumeGameState{"LOAD_GAME_STATE"};
inline constexpr StringPref savedGridState{"LAST_GRID_STATE", "0"};
inline constexpr StringPref savedSpawnerState{"LAST_SPAWNER_STATE", "null"};
inline constexpr IntPref savedScore{"LAST_SCORE"};

// The rewarded continue.
inline constexpr IntPref adsVideoWatchedTimes{"adsVideoWatchedTimes"};
inline constexpr IntPref tryToExecuteClearBlock{"tryToExecuteClearBlock"};
inline constexpr IntPref watchAdsVideoFinish{"watchAdsVideoFinish"};

// Where the last piece was dropped: the score popup of its clear shows there.
inline constexpr FloatPref lastDropX{"defenX"};
inline constexpr FloatPref lastDropY{"defenY"};

// "1" sound on, "0" off; a player with none stored hears the game.
inline constexpr StringPref audioEnabled{"audioEnabled", "1"};

// The shop: names of the bought styles, each followed by ",", and the one in use.
inline constexpr StringPref boughtShopItems{"BOUGHTITEMS"};
inline constexpr StringPref shopItemToUse{"SHOPITEMTOUSE"};

// The tutorial.
inline constexpr IntPref tutorialCompleted{"TUTORIALCOMPLETED"};
inline constexpr IntPref tutorialShown{"TUTORIALSHOWN"};

}  // namespace PrefsKeys
