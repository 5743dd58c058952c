#pragma once
// GameRequests: what the screens ask of the game. The game lies above the
// screens (it decides and drives them), so it installs these before any scene
// runs (game/TavrinGameManager.cpp) and the screens never include it.
//   enterGameOver()          the continue panel or the end of a game is up: state gameover,
//                            no game left to resume
//   enterMenu()              state menu
//   isOver()                 the state is gameover
//   startAndResume()         the main menu's play: a new game, or the saved one restored
//   startFresh()             a new game, nothing to resume (the restart buttons)
//   declinedContinue()       routine: the end of the game after "No, thanks" on the panel
//   endAfterSecondChance()   the second chance declined: used up, the game over started on the
//                            game manager
#include "runtime/core/Routine.h"

struct GameRequests {
    static inline void (*enterGameOver)() = nullptr;
    static inline void (*enterMenu)() = nullptr;
    static inline bool (*isOver)() = nullptr;
    static inline void (*startAndResume)() = nullptr;
    static inline void (*startFresh)() = nullptr;
    static inline Routine (*declinedContinue)() = nullptr;
    static inline void (*endAfterSecondChance)() = nullptr;
};
