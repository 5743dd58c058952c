/*
 * Keeps the scores, special points and number of games. Awake loads the best score, lifetime
 * total, special points and game count from PlayerPrefs, with 0 for a missing key, and the methods
 * that change one of these store it at once. The current and secondary scores are not stored here;
 * GameStateSerializer saves the current one with the game.
 */
#include "game/ScoreHandler.h"

#include "core/Fields.h"
#include "core/Math.h"
#include "prefs/PlayerPrefs.h"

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

void ScoreHandler::increaseScore(int valueToAdd) {
    score = Mathf::SaturatingAdd(score, valueToAdd);
    // Added and stored before the test below can return, so points count toward the lifetime total
    // whether or not they make a new best.
    lifetimeScore = Mathf::SaturatingAdd(lifetimeScore, valueToAdd);
    saveLifeTimeScoreToPrefs();
    // Equalling the best is not beating it: with a best of 500, going from 480 to 500 ends here,
    // while 510 goes on.
    if (score <= highScore) return;
    // Raised before highScore moves, so a listener still reads the old best.
    if (!highscoreScoredInThisSession && OnScoredHighscore.HasAnyListener()) OnScoredHighscore.Invoke(score);
    // Set even when nobody listens, so the event is raised at most once until reset. After 510
    // beats 500, reaching 530 still moves and stores the best, but silently.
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

void ScoreHandler::removeSpecialPoints(int specialPointsToRemove) {
    specialPoints = Mathf::SaturatingSubtract(specialPoints, specialPointsToRemove);
    saveSpecialPointsToPlayerPrefs();
}

void ScoreHandler::incrementNumberOfGames() {
    numberOfGames = Mathf::SaturatingAdd(numberOfGames, 1);
    PlayerPrefs::SetInt(numberOfGamesPlayerPrefsName, numberOfGames);
}

void ScoreHandler::reset() {
    score = 0;
    secondaryScore = 0;
    // Lets the next game announce its own new best; the best score and the other stored totals
    // stay as they are.
    highscoreScoredInThisSession = false;
}

void ScoreHandler::saveHighScoreToPrefs() { PlayerPrefs::SetInt(highScorePlayerPrefsName, highScore); }
void ScoreHandler::saveLifeTimeScoreToPrefs() { PlayerPrefs::SetInt(lifeTimeScorePlayerPrefsName, lifetimeScore); }
void ScoreHandler::saveSpecialPointsToPlayerPrefs() { PlayerPrefs::SetInt(specialPointsPlayerPrefsName, specialPoints); }

void ScoreHandler::loadHighScoreFromPrefs() { highScore = PlayerPrefs::GetInt(highScorePlayerPrefsName, 0); }
void ScoreHandler::loadLifeTimeScoreFromPrefs() { lifetimeScore = PlayerPrefs::GetInt(lifeTimeScorePlayerPrefsName, 0); }
void ScoreHandler::loadSpecialPointsFromPlayerPrefs() { specialPoints = PlayerPrefs::GetInt(specialPointsPlayerPrefsName, 0); }
void ScoreHandler::loadNumberOfGamesFromPlayerPrefs() { numberOfGames = PlayerPrefs::GetInt(numberOfGamesPlayerPrefsName, 0); }
