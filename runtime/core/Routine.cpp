/*
 * Drives coroutines over many frames. Start wraps a routine in a shared state, puts it in one
 * active list and resumes it up to its first wait. Each awaiter notes in that state what is
 * awaited and which coroutine frame goes on next; the two frame passes pick the states that are
 * due and hand them to Resume. Nested steps share their caller's state and move its current handle
 * inward and back out. Stopped and finished states are flagged first and leave the list when a
 * pass prunes it.
 */
#include "runtime/core/Routine.h"

#include <algorithm>

#include "runtime/core/Component.h"
#include "runtime/core/Fatal.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"

// Timed waits compare against accumulated double time; a tiny tolerance keeps
// 48 steps of 1/60 s from missing a 0.8 s wait by one rounding error.
static constexpr double kTimeTolerance = 1e-7;

namespace {
std::vector<std::shared_ptr<RoutineState>>& Active() {
    static std::vector<std::shared_ptr<RoutineState>> active;
    return active;
}

RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }

// Stores the innermost coroutine frame, so Resume goes on there and not at the root.
void BeginWait(Routine::Handle caller, RoutineState::Wait w) {
    RoutineState* s = StateOf(caller);
    s->wait = w;
    s->current = caller;
    s->setFrame = Time::frameCount();
    s->setPhase = Time::framePhase();
}

void DestroyFrame(RoutineState& s) {
    if (s.root) {
        // The handle is cleared before destroy, so a destructor in the frame that leads back here
        // finds nothing left to destroy.
        auto root = s.root;
        s.root = {};
        root.destroy();
    }
}

void Finish(const std::shared_ptr<RoutineState>& s) {
    s->finished = true;
    if (s->owner) s->owner = nullptr;
    // The exception sits in the promise, which dies with the frame, so it is copied out before
    // DestroyFrame.
    std::exception_ptr ex = s->root ? s->root.promise().exception : nullptr;
    DestroyFrame(*s);
    if (ex) {
        try {
            std::rethrow_exception(ex);
        } catch (const SceneFileError& e) {
            Fatal::Record(e.what());
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in a routine: ") + e.what());
        } catch (...) {
            Debug::LogError("Exception in a routine");
        }
    }
    // Whoever waits for this routine goes on at once, as part of its end.
    auto waiters = std::move(s->waiters);
    // Waiters are weak references, so one that is gone is skipped, as is one that has since turned
    // to another wait.
    for (auto& w : waiters)
        if (auto waiter = w.lock())
            if (!waiter->stopped && !waiter->finished && waiter->wait == RoutineState::Wait::Routine &&
                waiter->waitingOn == s) {
                waiter->waitingOn.reset();
                RoutineScheduler::Resume(waiter);
            }
}
}  // namespace

RoutineState::~RoutineState() { DestroyFrame(*this); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // A nested step hands control straight to its parent. A root returns to Resume instead, which
    // then sees root.done().
    if (p.parent) {
        p.state->current = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// The nested step takes over the caller's state and starts at once, without passing through the
// scheduler.
std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    auto& p = handle.promise();
    p.state = caller.promise().state;
    p.parent = caller;
    p.state->current = handle;
    return handle;
}

void Routine::await_resume() {
    // Rethrows inside the caller, which may catch it; uncaught, it climbs to the root's promise
    // and ends in Finish.
    if (handle && handle.promise().exception) std::rethrow_exception(handle.promise().exception);
}

bool Coroutine::IsRunning() const { return state && !state->finished && !state->stopped; }
bool Coroutine::IsFinished() const { return state && state->finished; }
// A stopped routine is not ready, and Stop wakes no waiters, so whoever awaits it stays suspended.
bool Coroutine::await_ready() const noexcept { return !state || state->finished; }

void Coroutine::await_suspend(Routine::Handle caller) {
    BeginWait(caller, RoutineState::Wait::Routine);
    RoutineState* self = StateOf(caller);
    self->waitingOn = state;
    // The waiter's own shared state is found through the active list.
    for (auto& s : Active())
        if (s.get() == self) { state->waiters.push_back(s); break; }
}

void NextFrame::await_suspend(Routine::Handle caller) { BeginWait(caller, RoutineState::Wait::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle caller) { BeginWait(caller, RoutineState::Wait::EndOfFrame); }

// The deadline is fixed here: 0.5 s begun at time 10 gives until = 10.5. A zero wait still lasts
// until a later frame's pass.
void WaitForSeconds::await_suspend(Routine::Handle caller) {
    BeginWait(caller, RoutineState::Wait::Seconds);
    StateOf(caller)->until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle caller) {
    BeginWait(caller, RoutineState::Wait::SecondsRealtime);
    StateOf(caller)->until = Time::unscaledTimeAsDouble() + seconds;
}

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->current = state->root;
    state->owner = owner;
    state->ownerId = owner ? owner->GetInstanceID() : 0;
    if (owner) owner->routineCount++;
    // Listed before the first step runs, because that step may await another routine and
    // Coroutine::await_suspend looks its state up in this list.
    Active().push_back(state);
    Resume(state);
    return Coroutine(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->stopped || state->finished || state->running) return;
    state->running = true;
    state->wait = RoutineState::Wait::None;
    state->current.resume();
    state->running = false;
    // A routine stopped during its own step is still executing when Stop is called, so its frame
    // is destroyed here, once it has suspended.
    if (state->stopped) {
        DestroyFrame(*state);
        return;
    }
    if (state->root && state->root.done()) {
        // Must come before Finish, which clears the owner.
        if (state->owner) state->owner->routineCount--;
        Finish(state);
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->stopped || state->finished) return;
    state->stopped = true;
    if (state->owner) {
        state->owner->routineCount--;
        state->owner = nullptr;
    }
    if (!state->running) DestroyFrame(*state);
}

void RoutineScheduler::StopAllOf(Component* owner) {
    if (!owner || owner->routineCount <= 0) return;
    // Works on a copy, since destroying frames runs destructors that could change the list.
    auto snapshot = Active();
    for (auto& s : snapshot)
        if (s->owner == owner) Stop(s);
}

int RoutineScheduler::RunningCountOf(const Component* owner) { return owner ? owner->routineCount : 0; }

size_t RoutineScheduler::RunningCount() {
    size_t n = 0;
    for (auto& s : Active()) n += (!s->stopped && !s->finished);
    return n;
}

namespace {
void Prune() {
    auto& a = Active();
    a.erase(std::remove_if(a.begin(), a.end(), [](auto& s) { return s->stopped || s->finished; }), a.end());
}

// End-of-frame waits and waits for another routine fall to the default: ResumeEndOfFrameWaits and
// Finish resume those.
bool DueInFramePass(const RoutineState& s) {
    if (s.setFrame >= Time::frameCount()) return false;   // a wait begun this frame waits a frame at least
    switch (s.wait) {
        case RoutineState::Wait::NextFrame: return true;
        case RoutineState::Wait::Seconds: return Time::timeAsDouble() + kTimeTolerance >= s.until;
        case RoutineState::Wait::SecondsRealtime: return Time::unscaledTimeAsDouble() + kTimeTolerance >= s.until;
        default: return false;
    }
}
}  // namespace

void RoutineScheduler::ResumeFrameWaits() {
    // Routines started during the pass are not in the copy, and the flags are read again for each
    // entry because an earlier one may have stopped it.
    auto snapshot = Active();
    for (auto& s : snapshot)
        if (!s->stopped && !s->finished && DueInFramePass(*s)) Resume(s);
    Prune();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    // Collected up front, so a routine that awaits EndOfFrame again in its step is not resumed
    // twice in one pass.
    std::vector<std::shared_ptr<RoutineState>> due;
    for (auto& s : Active())
        if (!s->stopped && !s->finished && s->wait == RoutineState::Wait::EndOfFrame) due.push_back(s);
    for (auto& s : due)
        if (s->wait == RoutineState::Wait::EndOfFrame) Resume(s);
    Prune();
}

void RoutineScheduler::StopAll() {
    auto snapshot = Active();
    for (auto& s : snapshot) Stop(s);
    Prune();
}
