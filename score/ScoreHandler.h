#pragma once
// ScoreHandler: the numbers that outlive a single move.
//
// Score of the running game
//   increaseScore(valueToAdd)            adds to score and lifetime score; a new best raises OnScoredHighscore once per game
//   increaseSecondaryScore(valueToAdd)   the second counter of the game; nothing stores it
//   reset()                              score 0, secondary score 0, the new-best event armed again
// Shop currency and game count (stored at every change)
//   increaseSpecialPoints(valueToAdd) / removeSpecialPoints(specialPointsToRemove)
//   incrementNumberOfGames()
// Preferences, one value each
//   saveHighScoreToPrefs() / loadHighScoreFromPrefs()
//   saveLifeTimeScoreToPrefs() / loadLifeTimeScoreFromPrefs()
//   saveSpecialPointsToPlayerPrefs() / loadSpecialPointsFromPlayerPrefs()
//   loadNumberOfGamesFromPlayerPrefs()
//
// The new-best event's listeners are wired in the scene, not in code.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Event.h"
#include "runtime/core/Ref.h"

class ScoreHandler : public Component {
    COMPONENT(ScoreHandler)
public:
    int score = 0;
    int secondaryScore = 0;          // raised only by increaseSecondaryScore; nothing reads it
    int lifetimeScore = 0;           // "LIFETIMESCORE"
    int highScore = 0;               // "HIGHSCORE"
    int specialPoints = 0;           // "SPECIALPOINTS"; may go negative, the shop checks first
    int numberOfGames = 0;           // "NUMBEROFGAMES"
    bool highscoreScoredInThisSession = false;
    Event<int> OnScoredHighscore;    // raised with the new score before highScore follows it

    static inline Ref<ScoreHandler> instance;

    void increaseScore(int valueToAdd);
    void increaseSecondaryScore(int valueToAdd);
    void increaseSpecialPoints(int valueToAdd);
    void removeSpecialPoints(int specialPointsToRemove);
    void incrementNumberOfGames();
    void reset();

    void saveHighScoreToPrefs();
    void saveLifeTimeScoreToPrefs();
    void saveSpecialPointsToPlayerPrefs();
    void loadHighScoreFromPrefs();
    void loadLifeTimeScoreFromPrefs();
    void loadSpecialPointsFromPlayerPrefs();
    void loadNumberOfGamesFromPlayerPrefs();

    void Describe(Fields& f) override;
    void Awake() override;
};
