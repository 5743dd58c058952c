#pragma once
// Lists for work done many times a frame (a copy's bookkeeping, a component's
// gathered fields, a destroyed tree): each takes the room of one given back
// earlier on this thread and gives its own back when done, so once the first
// frames have passed such work allocates nothing. Nested uses each take a list
// of their own.
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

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
    // Each thread's spare lists are found through a plain pointer, and kept
    // in one list for the whole program. A thread_local with a destructor is
    // registered with the C library at its first use on a thread, under the
    // dynamic loader's lock: the first scene's build would then wait for a
    // library another thread is loading meanwhile (the fonts' at start, the
    // sound's after the first frame), milliseconds of the first frame.
    static std::vector<std::vector<T>>& Spare() {
        thread_local std::vector<std::vector<T>>* spare = nullptr;
        if (!spare) spare = &OneMoreThread();
        return *spare;
    }
    static std::vector<std::vector<T>>& OneMoreThread() {
        // Never destroyed, as a list may still be given back while the
        // program's statics go at exit; a deque never moves what it holds.
        static std::mutex lock;
        static auto* threads = new std::deque<std::vector<std::vector<T>>>();
        std::lock_guard<std::mutex> hold(lock);
        return threads->emplace_back();
    }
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
