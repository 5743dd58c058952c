#pragma once
// A clean runtime for each test: no objects, time at zero, no input, quiet log.
// Frames(n) runs n frames of 1/60 s; Tap() presses and releases a finger.
#include <gtest/gtest.h>

#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Routine.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/input/Input.h"

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetQuiet(true);
        Debug::ClearRecent();
        Time::Reset();
        Input::Reset();
    }
    void TearDown() override {
        RoutineScheduler::StopAll();
        World::DestroyEverything();
        SceneManager::Reset();
        Time::Reset();
        Input::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::RunFrame(1.0 / 60);
    }
    // A finger (the mouse is 0) that goes down in one frame and up in the next:
    // a press and its release never share a frame, as on a device.
    static void Tap(Vector2 down, Vector2 up, int finger = 0) {
        Input::QueueFingerDown(finger, down);
        Frames(1);
        Input::QueueFingerUp(finger, up);
        Frames(1);
    }
    static void Tap(Vector2 at) { Tap(at, at); }
};
