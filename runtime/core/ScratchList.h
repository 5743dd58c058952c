#pragma once
// Lists for work done many times a frame (a copy's bookkeeping, a component's
// gathered fields, a destroyed tree): each takes the room of one given back
// earlier on this thread and gives its own back when done, so once the first
// frames have passed such work allocates nothing. Nested uses each take a list
// of their own.
#include <utility>
#include <vector>

#include "runtime/core/ThreadOwn.h"

template <class T> struct Scratch {
    // An empty list, with the room of one given back if there is one.
    static std::vector<T> Take() {
        auto& spare = Spare();
        if (spare.empty()) return {};
        std::vector<T> list = std::move(spare.back());
        spare.pop_back();
        return list;
    }
    static void GiveBack(std::vector<T>&& list) {
        list.clear();
        if (list.capacity() > 0) Spare().push_back(std::move(list));
    }

private:
    // Each thread's own spare lists (ThreadOwn.h says why not a thread_local).
    static std::vector<std::vector<T>>& Spare() { return ThreadOwn<std::vector<std::vector<T>>, Scratch<T>>::Get(); }
};

// A scratch list for the length of a scope.
template <class T> class ScratchList {
public:
    ScratchList() : list(Scratch<T>::Take()) {}
    ~ScratchList() { Scratch<T>::GiveBack(std::move(list)); }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T> list;
};
