#pragma once
// Frame time. The frame loop writes it at step 2; everyone else reads it.
//
//   Time::deltaTime()          scaled seconds of this frame
//   Time::unscaledDeltaTime()  real seconds of this frame
//   Time::time()               scaled seconds since start-up
//   Time::unscaledTime()       real seconds since start-up (simulated when headless)
//   Time::frameCount()         frames since start-up; the first frame is 1
//   Time::timeScale / SetTimeScale   0 stops every scaled wait and motion
//
// The program's own settings (frame rate, headless, quitting, the data folder)
// are Application's (core/Application.h).

class Time {
public:
    static float deltaTime() { return (float)delta; }
    static float unscaledDeltaTime() { return (float)unscaledDelta; }
    static float time() { return (float)scaledNow; }
    static double timeAsDouble() { return scaledNow; }
    static float unscaledTime() { return (float)unscaledNow; }
    static double unscaledTimeAsDouble() { return unscaledNow; }
    static int frameCount() { return frame; }
    static float timeScale() { return (float)scale; }
    static void SetTimeScale(float s) { scale = s < 0 ? 0 : s; }

    // The step of the frame that is running now (1 to 10, 0 outside a frame).
    static int framePhase() { return phase; }

    // Frame loop only.
    static void BeginFrame(double unscaledSeconds);
    static void SetPhase(int p) { phase = p; }
    static void Reset();

private:
    static inline double delta = 0, unscaledDelta = 0, scaledNow = 0, unscaledNow = 0, scale = 1;
    static inline int frame = 0, phase = 0;
};
