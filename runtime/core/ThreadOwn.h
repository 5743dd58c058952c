#pragma once
// ThreadOwn<T, Tag>::Get(): this thread's own T, made at its first use on the
// thread and never destroyed (every thread's is kept in one list for the
// whole program, so it may still be used while the program's statics go at
// exit). Tag tells apart two uses of the same type.
//
// Why not a thread_local T: a thread_local with a destructor is registered
// with the C library at its first use on a thread, under the dynamic loader's
// lock. A thread that meets one while another thread is loading a library
// waits until the whole library is loaded: the first scene's build and its
// first frame would wait so for the fonts' library, which a headless start
// loads meanwhile (milliseconds), and for the sound's after the first frame.
// A thread_local plain pointer needs no registration.
#include <deque>
#include <mutex>

template <class T, class Tag = void> struct ThreadOwn {
    static T& Get() {
        thread_local T* own = nullptr;
        if (!own) own = &OneMoreThread();
        return *own;
    }

private:
    static T& OneMoreThread() {
        static std::mutex lock;
        static auto* threads = new std::deque<T>();   // a deque never moves what it holds
        std::lock_guard<std::mutex> hold(lock);
        return threads->emplace_back();
    }
};
