#pragma once
// SdlStartMemory: SDL's large allocations of the window's first frame served
// from memory a thread of its own has mapped in beforehand.
//
// Drawing in software, SDL keeps each texture as a surface in memory, which
// it allocates and clears as it makes it: the first frame's background alone
// is 3.7 MB, about 900 fresh pages, and each costs its page fault, 2-8 ms of
// the main thread between the window's opening and the first present. The
// pictures' decoders have finished well before. Here one block, sized for the
// first scene's pictures, is mapped in by a thread that writes a byte to each
// of its pages, while the main thread builds the scene; a surface comes from
// it once the thread has mapped in the pages it would take (the background,
// asked for first, does not wait for the rest), already mapped in and still zero.
//
// Every other allocation goes where SDL's own would (the C library's), and so
// does every one while the block is not ready yet or is used up: nothing
// waits for it. A block is known by its address; once the block is closed
// (the first frame is presented) and all it handed out is freed, it is unmapped.
//   SdlStartMemory::Install()          SDL allocates through these functions from now on
//                                      (the window's opening, before any other thread:
//                                      a block SDL allocated before is freed as before)
//   SdlStartMemory::ExpectPictures()   starts the thread that will map in the block for
//                                      the first scene's pictures, waiting for their names;
//                                      only once installed, once a run, before Close
//   SdlStartMemory::OpenFor(files)     the pictures: the block for their surfaces (each
//                                      of kLarge or more) is mapped in
//   SdlStartMemory::Open(bytes, beforeMappingIn)   the same for a size; the thread calls
//                                      beforeMappingIn first (tests hold it there)
//   SdlStartMemory::Close()            no block is handed out from now on; the pages not
//                                      handed out are given back
//   SdlStartMemory::Malloc/Calloc/Realloc/Free   the functions SDL is given
//   SdlStartMemory::Ready()            the block is wholly mapped in and handing out
//   SdlStartMemory::Owns(p)            p is a block handed out by it
//   SdlStartMemory::Mapped()           the block exists or is being made (not unmapped yet)
//   SdlStartMemory::BlocksInUse()      blocks it handed out and not freed yet
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class SdlStartMemory {
public:
    // Smaller allocations are SDL's bookkeeping: a few pages at most each.
    static constexpr size_t kLarge = 256 * 1024;

    static void Install();
    static void ExpectPictures();
    static void OpenFor(const std::vector<std::string>& pictureFiles);
    static void Open(size_t bytes, std::function<void()> beforeMappingIn = nullptr);
    static void Close();

    static void* Malloc(size_t bytes);
    static void* Calloc(size_t count, size_t size);
    static void* Realloc(void* block, size_t bytes);
    static void Free(void* block);

    static bool Ready();
    static bool Owns(const void* block);
    static bool Mapped();
    static int BlocksInUse();
};
