#pragma once
// Frame routines: C++20 coroutines driven by the frame loop.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   Coroutine c = StartCoroutine(Blink());   // first step runs at once
//
// Waits:
//   co_await NextFrame()            resumes at step 5 of the next frame
//   co_await EndOfFrame()           resumes after rendering (step 8) of this frame
//   co_await WaitForSeconds(s)      scaled time; stands still while timeScale is 0
//   co_await WaitForSecondsRealtime(s)  unscaled time
//   co_await handle                 until that started routine ends (never, if it is stopped)
//   co_await SubRoutine()           a nested step run inline by the same owner
//
// A routine belongs to the component that started it. Deactivating or
// destroying the owner's object stops it; disabling the component does not.
// An exception leaving a routine is logged and ends that routine only.
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;          // the started routine this frame belongs to
        std::coroutine_handle<> parent;         // set while nested inside another step
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over to a started routine.
    Handle Release() { Handle h = handle; handle = {}; return h; }
    bool Valid() const { return (bool)handle; }

    // Awaiting an unstarted Routine runs it inline as a nested step.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume();

private:
    Handle handle;
};

// The handle of a started routine. Empty when the start was refused.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;                // started, not finished, not stopped
    bool IsFinished() const;               // ran to its end
    explicit operator bool() const { return (bool)state; }
    const std::shared_ptr<RoutineState>& State() const { return state; }

    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle caller);
    void await_resume() noexcept {}

private:
    std::shared_ptr<RoutineState> state;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller);
    void await_resume() noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller);
    void await_resume() noexcept {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller);
    void await_resume() noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller);
    void await_resume() noexcept {}
};

// What a started routine is waiting for, and the frames it belongs to.
struct RoutineState {
    enum class Wait { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Routine };

    Routine::Handle root;                  // outermost coroutine frame, owned here
    std::coroutine_handle<> current;       // innermost step, resumed next
    Component* owner = nullptr;            // cleared when the owner goes away
    uint64_t ownerId = 0;
    Wait wait = Wait::None;
    double until = 0;                      // for timed waits, in the wait's clock
    int setFrame = 0;                      // frame in which the wait began
    int setPhase = 0;                      // frame step in which the wait began
    std::shared_ptr<RoutineState> waitingOn;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;                  // inside Resume right now
    bool finished = false;
    bool stopped = false;

    ~RoutineState();
};

// The scheduler behind StartCoroutine; the frame loop calls its passes.
class RoutineScheduler {
public:
    static Coroutine Start(Component* owner, Routine routine);
    static void Stop(const std::shared_ptr<RoutineState>& state);
    static void StopAllOf(Component* owner);
    static int RunningCountOf(const Component* owner);
    static size_t RunningCount();

    static void ResumeFrameWaits();        // frame step 5
    static void ResumeEndOfFrameWaits();   // frame step 8
    static void StopAll();                 // scene teardown and exit

    static void Resume(const std::shared_ptr<RoutineState>& state);
};
