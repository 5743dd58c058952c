#pragma once
// ContinueAfterVideo: what follows the rewarded video's end, decided for the
// board. The board polls the advertising flags every frame (the SDK sets them
// from its own thread) and hands the pending end over to Check, which it holds
// as Grid::continueCheck (installed here before any scene runs).
//   Check(grid)   with no hand on the board (the piece generator's) nothing: the flags stay
//                 stored for the game scene. Otherwise, for the first reward of a game, the
//                 board clears its three lines, then GoOn, the watch-video panel leaves and
//                 "adsVideoWatchedTimes" counts it; either way both flags are forgotten.
//   GoOn(grid)    "GAME CAN CONTINUE" (state game, the resume flag set) while a piece fits or
//                 a deal is due, else the game over kGrantedContinueGameOverWait later; the game
//                 saved and a hand dealt if due (neither under the tutorial), picking allowed
//                 again, the previews hidden. Routines run on the board, which asked.
// The board also plays in scenes without the game around it (the board tests'
// fragment), so the game's managers are looked for here and not required.
class Grid;

class ContinueAfterVideo {
public:
    static void Check(Grid& grid);
    static void GoOn(Grid& grid);
    // Picking allowed again, by the input handler above the game (installed by it).
    static inline void (*allowPicking)() = nullptr;
};
