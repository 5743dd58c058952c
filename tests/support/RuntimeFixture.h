#pragma once
// A clean runtime for each test: no objects, time at zero, no input, quiet log.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/Resources.h"
#include "core/Routine.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "input/Input.h"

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
};
