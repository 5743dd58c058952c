/*
 * Runs coroutines on a host component and checks in which frame they start, wait, resume and stop.
 * The routines write into a shared trace, partly with the frame number, and the tests step frames
 * and compare the trace. Starting a routine runs it up to its first wait inside the call, so
 * entries can appear before a frame has passed. Waits on frames, on scaled time, on nested
 * routines and on other running coroutines are covered, as are stopping, deactivating and
 * exceptions.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/core/GameObject.h"
#include "support/RuntimeFixture.h"

namespace {
std::vector<std::string> trace;

struct Host : Component {
    COMPONENT(Host)
public:
    Routine Steps() {
        trace.push_back("first");
        co_await NextFrame();
        trace.push_back("second@" + std::to_string(Time::frameCount()));
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        trace.push_back("end@" + std::to_string(Time::frameCount()));
    }
    Routine Timed(float s) {
        co_await WaitForSeconds(s);
        trace.push_back("timed@" + std::to_string(Time::frameCount()));
    }
    Routine Forever() {
        while (true) {
            co_await NextFrame();
            trace.push_back("tick");
        }
    }
    // Awaited directly by Outer, so it runs as a part of that coroutine and has no handle of its
    // own. WaitOn instead awaits the handle of a coroutine started separately.
    Routine Inner() {
        trace.push_back("inner-a");
        co_await NextFrame();
        trace.push_back("inner-b");
    }
    Routine Outer() {
        trace.push_back("outer-a");
        co_await Inner();
        trace.push_back("outer-b");
    }
    Routine WaitOn(Coroutine other) {
        co_await other;
        trace.push_back("waiter-resumed@" + std::to_string(Time::frameCount()));
    }
    Routine Throws() {
        // The wait comes first so that the exception is thrown while a frame runs, not inside
        // StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};
REGISTER_COMPONENT(Host)

// Writes into the trace when the frame renders, to place end-of-frame resumes.
struct RenderMark : EngineModule {
    void Render() override { trace.push_back("render@" + std::to_string(Time::frameCount())); }
};

class Routines : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The trace outlives a test, so it is emptied before the new host can write to it.
        trace.clear();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};
}

TEST_F(Routines, TheFirstStepRunsAtOnceAndTheNextOneNextFrame) {
    Frames(1);
    host->StartCoroutine(host->Steps());
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    Frames(1);
    // Frame 1 had passed before the start, so the wait for the next frame ends in frame 2.
    EXPECT_EQ(trace.back(), "second@2");
}

TEST_F(Routines, EndOfFrameResumesAfterRenderingOfTheSameFrame) {
    RenderMark mark;
    Engine::AddModule(&mark);
    host->StartCoroutine(host->AtEndOfFrame());
    Frames(1);
    // The module is a local registered by address, so it has to be removed before the test
    // returns.
    Engine::RemoveModule(&mark);
    EXPECT_EQ(trace, (std::vector<std::string>{"render@1", "end@1"}));
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZero) {
    host->StartCoroutine(host->Timed(0.5f));
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_TRUE(trace.empty());
    Time::SetTimeScale(1);
    Frames(30);
    // The 120 frames at scale zero count as frames but add no scaled time. The half second then
    // takes 30 frames of 1/60 s, which gives 120 + 30 = 150.
    EXPECT_EQ(trace, (std::vector<std::string>{"timed@150"}));
}

TEST_F(Routines, AWaitOfExactlyNFramesOfTimeEndsOnTheNthFrame) {
    host->StartCoroutine(host->Timed(0.8f));   // 48 frames of 1/60 s
    Frames(48);
    // Adding up 48 steps of 1/60 s in floating point may land a hair beside 0.8; the wait must
    // still not slip to frame 49.
    EXPECT_EQ(trace, (std::vector<std::string>{"timed@48"}));
}

TEST_F(Routines, DeactivatingTheOwnerStopsItsRoutinesButDisablingDoesNot) {
    host->StartCoroutine(host->Forever());
    Frames(2);
    host->SetEnabled(false);
    Frames(2);
    // Two ticks before disabling and two after it. Deactivating the object ends the routine for
    // good, so activating it again leaves the count at 4.
    EXPECT_EQ(trace.size(), 4u);
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(Routines, WaitingOnAStoppedRoutineNeverResumes) {
    Coroutine forever = host->StartCoroutine(host->Forever());
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartCoroutine(other->WaitOn(forever));
    Frames(1);
    host->StopCoroutine(forever);
    Frames(10);
    // rfind from position 0 tests whether the entry begins with "waiter"; the ticks of the stopped
    // routine are allowed.
    for (auto& t : trace) EXPECT_EQ(t.rfind("waiter", 0), std::string::npos);
}

TEST_F(Routines, WaitingOnARoutineResumesWhenItEnds) {
    Coroutine steps = host->StartCoroutine(host->Steps());
    host->StartCoroutine(host->WaitOn(steps));
    Frames(1);
    // The waiter resumes in the same frame in which the other routine ends, not one frame later.
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second@1", "waiter-resumed@1"}));
}

TEST_F(Routines, NestedStepsRunInlineAndTheOuterGoesOnWhenTheInnerEnds) {
    host->StartCoroutine(host->Outer());
    EXPECT_EQ(trace, (std::vector<std::string>{"outer-a", "inner-a"}));
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer-a", "inner-a", "inner-b", "outer-b"}));
}

TEST_F(Routines, StoppingANestedRoutineStopsTheWholeStack) {
    Coroutine c = host->StartCoroutine(host->Outer());
    host->StopCoroutine(c);
    Frames(3);
    // "outer-a" and "inner-a" were written at the start. Stopping the outer handle also drops the
    // inner routine that was waiting, so neither goes on.
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
    host->StartCoroutine(host->Throws());
    host->StartCoroutine(host->Forever());
    Frames(3);
    EXPECT_TRUE(Debug::HasLine("Exception in a routine: boom"));
    // One tick for each of the three frames: the routine that threw in the first did not take the
    // other one with it.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "tick"), 3);
}

TEST_F(Routines, AnInactiveObjectCannotStartARoutine) {
    host->gameObject()->SetActive(false);
    Coroutine c = host->StartCoroutine(host->Steps());
    // The handle is empty and not even the first step has run, although starting normally runs it
    // at once.
    EXPECT_FALSE(c);
    EXPECT_TRUE(trace.empty());
}
