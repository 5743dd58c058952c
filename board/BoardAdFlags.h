#pragma once
// BoardAdFlags: how the advertising SDK's thread reaches the board's two
// continue flags (Grid::watchAdsVideoFinish, Grid::tryToExecuteClearBlock).
//
//   Attach(board) / Detach(board)   the board as it is created and destroyed (main thread)
//   SetWatchAdsVideoFinish()        the reward was earned: the flag = 1 (any thread)
//   SetTryToExecuteClearBlock()     the video closed: the flag = 1 (any thread)
//
// The flags are atomics, but the board itself comes and goes with the scene
// on the main thread while the SDK thread may be writing. Reading
// Grid::instance from that thread would race with the scene; so the board
// registers here under a lock and unregisters before its memory goes, and a
// write with no board in place is dropped (no scene, no game to continue).
class Grid;

class BoardAdFlags {
public:
    static void Attach(Grid& board);
    static void Detach(Grid& board);
    static void SetWatchAdsVideoFinish();
    static void SetTryToExecuteClearBlock();
};
