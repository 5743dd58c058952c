/*
 * Keeps the running score and the lasting totals, writing the lasting ones to preferences as they
 * change. Awake publishes the instance and loads the stored values, so later additions build on
 * them instead of on zero. While a game runs, increaseScore feeds both the score and the lifetime
 * total and carries the high score along once it is passed.
 */
#include "score/ScoreHandler.h"

#include "runtime/core/Fields.h"
#include "runtime/core/Math.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"

REGISTER_COMPONENT(ScoreHandler)

void ScoreHandler::Describe(Fields& f) {
    f("score", score);
    f("secondaryScore", secondaryScore);
    f("lifetimeScore", lifetimeScore);
    f("highScore", highScore);
    f("specialPoints", specialPoints);
    f("numberOfGames", numberOfGames);
    f("highscoreScoredInThisSession", highscoreScoredInThisSession);
    f("OnScoredHighscore", OnScoredHighscore);
    f.Method("increaseScore", &ScoreHandler::increaseScore);
    f.Method("reset", &ScoreHandler::reset);
}

void ScoreHandler::Awake() {
    instance = this;
    loadHighScoreFromPrefs();
    loadLifeTimeScoreFromPrefs();
    loadSpecialPointsFromPlayerPrefs();
    loadNumberOfGamesFromPlayerPrefs();
}

// With score 95 and best 100, adding 10 raises the event with 105 while highScore is still 100,
// then stores 105. Adding 5 more stores 110 without a second event.
void ScoreHandler::increaseScore(int valueToAdd) {
    score = Mathf::SaturatingAdd(score, valueToAdd);
    lifetimeScore = Mathf::SaturatingAdd(lifetimeScore, valueToAdd);
    saveLifeTimeScoreToPrefs();
    // Equalling the best is not a new best; the lifetime total is already stored by this point.
    if (score <= highScore) return;
    // Raised before highScore moves, so a listener still reads the old best.
    if (!highscoreScoredInThisSession && OnScoredHighscore.HasAnyListener()) OnScoredHighscore.Invoke(score);
    // Set even when nobody listened, so a listener added later in the same game is not called.
    highscoreScoredInThisSession = true;
    highScore = score;
    saveHighScoreToPrefs();
}

void ScoreHandler::increaseSecondaryScore(int valueToAdd) {
    secondaryScore = Mathf::SaturatingAdd(secondaryScore, valueToAdd);
}

void ScoreHandler::increaseSpecialPoints(int valueToAdd) {
    specialPoints = Mathf::SaturatingAdd(specialPoints, valueToAdd);
    saveSpecialPointsToPlayerPrefs();
}

// There is no floor at zero: removing 30 from 20 stores -10.
void ScoreHandler::removeSpecialPoints(int specialPointsToRemove) {
    specialPoints = Mathf::SaturatingSubtract(specialPoints, specialPointsToRemove);
    saveSpecialPointsToPlayerPrefs();
}

void ScoreHandler::incrementNumberOfGames() {
    numberOfGames = Mathf::SaturatingAdd(numberOfGames, 1);
    PrefsKeys::numberOfGames.Set(numberOfGames);
}

// The lifetime total, the best, the special points and the game count survive, and nothing is
// written to preferences.
void ScoreHandler::reset() {
    score = 0;
    secondaryScore = 0;
    highscoreScoredInThisSession = false;
}

void ScoreHandler::saveHighScoreToPrefs() { PrefsKeys::highScore.Set(highScore); }
void ScoreHandler::saveLifeTimeScoreToPrefs() { PrefsKeys::lifetimeScore.Set(lifetimeScore); }
void ScoreHandler::saveSpecialPointsToPlayerPrefs() { PrefsKeys::specialPoints.Set(specialPoints); }

void ScoreHandler::loadHighScoreFromPrefs() { highScore = PrefsKeys::highScore.Get(); }
void ScoreHandler::loadLifeTimeScoreFromPrefs() { lifetimeScore = PrefsKeys::lifetimeScore.Get(); }
void ScoreHandler::loadSpecialPointsFromPlayerPrefs() { specialPoints = PrefsKeys::specialPoints.Get(); }
void ScoreHandler::loadNumberOfGamesFromPlayerPrefs() { numberOfGames = PrefsKeys::numberOfGames.Get(); }
