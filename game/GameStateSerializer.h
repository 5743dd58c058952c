#pragma once
// GameStateSerializer: the running game in the preferences, as two texts and
// one number, plus the flag that says whether it is still to be resumed.
// Holds no state: every operation and key name is class-wide.
//
// Resume flag ("LOAD_GAME_STATE")
//   HasToResumeGameState()                 the flag is set
//   SetHasToResumeGameState(value)         stores 1 or 0 at once
// Saving (never touches the resume flag)
//   SaveCurrentState(grid, spawner, scoreHandler)   board text, hand text, score, in this order
//   SerializeGridState(grid)               "1,<template>" or "0,null" per cell, joined by ";"
//   SerializeSpawnerState(spawner)         piece name or "null" per spawn point, each followed by ","
//                                          when there are two or more points
//   SerializeCurrentScore(scoreHandler)    the score
// Loading (the shapes the board and the spawner accept)
//   LoadGridConfiguration()                "LAST_GRID_STATE" split at ";", one configuration per part
//   LoadSpawnerConfiguration()             "LAST_SPAWNER_STATE" split at ","; empty parts kept
//   LoadSpawnerConfiguration(templateNames)   the same, with every entry that names no
//                                          template read as an empty slot ("null")
//   LoadLastScore()                        "LAST_SCORE"
// Shape check (before anything is applied)
//   FindSavedGameFault(cellsCount, spawnPointsCount, templateNames)   empty when the
//                                          saved game can be read as the saving means it
//
// LoadGridConfiguration builds configurations from the stored text as it is;
// an entry without "," cannot become one. ResumeGameState therefore asks
// FindSavedGameFault first and treats any fault like a saved cell naming a
// missing template: the broken-save recovery. What can be read is restored as
// it reads: an empty cell with a name ("0,<name>") is empty, a hand entry that
// names no template (or nothing) is an empty slot, entries past the last spawn
// point are ignored, a missing score is 0. Text the game cannot have written
// (another flag than 0 or 1, a third part, too few entries, a value of
// another kind, an absurd length) still takes the recovery.
#include <string>
#include <vector>

class Grid;
class TetrimoSpawner;
class ScoreHandler;
class GridPieceConfiguration;

class GameStateSerializer {
public:
    static bool HasToResumeGameState();
    static void SetHasToResumeGameState(bool value);

    static void SaveCurrentState(Grid* grid, TetrimoSpawner* spawner, ScoreHandler* scoreHandler);
    static std::string SerializeGridState(Grid* grid);
    static std::string SerializeSpawnerState(TetrimoSpawner* spawner);
    static int SerializeCurrentScore(ScoreHandler* scoreHandler);

    static std::vector<GridPieceConfiguration> LoadGridConfiguration();
    static std::vector<std::string> LoadSpawnerConfiguration();
    static std::vector<std::string> LoadSpawnerConfiguration(const std::vector<std::string>& templateNames);
    static int LoadLastScore();

    static std::string FindSavedGameFault(int cellsCount, int spawnPointsCount,
                                          const std::vector<std::string>& templateNames);
};
