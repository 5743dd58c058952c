#pragma once
// TetrimoSpawner: deals the hand, one piece per spawn point. Reached through
// TetrimoSpawner::instance.
//
// Templates and the draw
//   GetSpawnableTetrimos()                 every template under "Tetrimos" with a Tetrimo, by name
//   GetWeightedRandom()                    index drawn by weight over 0..weightRange-1
//   GetRandomTetrimos(lenght)              `lenght` templates drawn by weight (logs the weight total)
// The hand
//   SpawnNewTetrimos(templates, animated)  entry i becomes the piece of spawn point i
//   DOTetrimoSpawnAnimation()              routine: the new hand slides in one piece after another
//   TetrimoSpawnRoutine(save, sound)       routine: a whole deal (saveGame if asked), ending with
//                                          endOfDeal(over): over when no piece of the new hand fits
//   HasToSpawnNewTetrimos()                every slot of the hand is empty
//   NoPieceOfTheHandFits(grid)             the board's moves-left test (Grid::handTest): every piece
//                                          tested, those that fit nowhere dimmed to kDimmedAlpha; no
//                                          spawner: true
//   SpawnableTetrimoNames()                the names of the templates it deals, in their order
//   GetCurrentSpawnedTetrimos()            a copy of the hand
//   SetSpawnedTetrimosByConfiguration(n)   the hand rebuilt from template names, no animation
//   Reset(spawnNewTetrimos)                destroys the hand and, if asked, deals a new one
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Routine.h"

class Grid;
class Tetrimo;
class TetrimoSpawnPoint;

class TetrimoSpawner : public Component {
    COMPONENT(TetrimoSpawner)
public:
    static inline Ref<TetrimoSpawner> instance;
    // The game's side of a deal, installed by game/ before any scene runs (a
    // scene of pieces without the game deals and decides nothing more):
    // saveGame writes the saved game after the hand is dealt (GameStateSerializer),
    // endOfDeal decides what follows once the hand has slid in (EndOfTurn).
    static inline void (*saveGame)(TetrimoSpawner& spawner) = nullptr;
    static inline void (*endOfDeal)(TetrimoSpawner& spawner, bool over) = nullptr;

    std::vector<Ref<Tetrimo>> spawnableTetrimos;            // templates, in resource order
    std::vector<Ref<Tetrimo>> spawnedTetrimos;              // the hand: slot i for spawn point i
    std::vector<Ref<TetrimoSpawnPoint>> tetrimoSpawnPoints;
    float scaleFactorOnSpawnPoint = 0.5f;                   // setting: the spawn scale

    // Deal settings (scene data; the defaults are the game's feel).
    int weightRange = 80;                  // the weighted draw draws from 0..weightRange-1
    float spawnFirstWait = 0.15f;          // the deal animation's wait before the decrease
    float spawnWaitDecrease = 0.028571429f;// each piece waits this much less than the one before
    float spawnSlideTime = 0.2f;           // seconds of each piece's slide to its point
    float spawnSlideInOffset = 5.0f;       // an animated piece starts this far right of its point
    float gameOverDelay = 1.0f;            // passed to the game manager's GameOver

    std::vector<Ref<Tetrimo>> GetSpawnableTetrimos() const;
    std::vector<Ref<Tetrimo>> GetRandomTetrimos(int lenght);
    int GetWeightedRandom();
    void SpawnNewTetrimos(const std::vector<Ref<Tetrimo>>& tetrimoToSpawn, bool willBeAnimated);
    Routine DOTetrimoSpawnAnimation();
    Routine TetrimoSpawnRoutine(bool saveState, bool playSpawnSound);
    bool HasToSpawnNewTetrimos() const;
    static bool NoPieceOfTheHandFits(Grid& grid);
    std::vector<std::string> SpawnableTetrimoNames() const;
    std::vector<Ref<Tetrimo>> GetCurrentSpawnedTetrimos() const;
    void SetSpawnedTetrimosByConfiguration(const std::vector<std::string>& config);
    void Reset(bool spawnNewTetrimos);

    void Describe(Fields& f) override;
    void Awake() override;

private:
    int spawns = 0;   // SpawnNewTetrimos calls since the last Reset
};
