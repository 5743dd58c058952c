/*
 * One mutex guards the board pointer, and both setters go through a helper that holds it across
 * the null test and the store, so Detach waits out a write in progress.
 */
#include "board/BoardAdFlags.h"

#include <mutex>

#include "board/Grid.h"

namespace {
std::mutex boardMutex;
Grid* attached = nullptr;

void Raise(std::atomic<int> Grid::*flag) {
    std::lock_guard<std::mutex> lock(boardMutex);
    if (attached) (attached->*flag).store(1);
}
}  // namespace

void BoardAdFlags::Attach(Grid& board) {
    std::lock_guard<std::mutex> lock(boardMutex);
    attached = &board;
}

void BoardAdFlags::Detach(Grid& board) {
    std::lock_guard<std::mutex> lock(boardMutex);
    // A newer board may have attached already; the old one's late Detach must leave it in place.
    if (attached == &board) attached = nullptr;
}

void BoardAdFlags::SetWatchAdsVideoFinish() { Raise(&Grid::watchAdsVideoFinish); }
void BoardAdFlags::SetTryToExecuteClearBlock() { Raise(&Grid::tryToExecuteClearBlock); }
