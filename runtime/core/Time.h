#pragma once
// Frame time. The frame loop writes it at step 2; everyone else reads it.
//
//   Time::deltaTime()          scaled seconds of this frame
//   Time::unscaledDeltaTime()  real seconds of this frame
//   Time::time()               scaled seconds since start-up
//   Time::unscaledTime()       real seconds since start-up (simulated when headless)
//   Time::frameCount()         frames since start-up; the first frame is 1
//   Time::timeScale / SetTimeScale   0 stops every scaled wait and motion
//   Application::targetFrameRate / SetTargetFrameRate
//   Application::persistentDataPath / SetPersistentDataPath   the user's data folder
//                              (--data-dir or the platform's one); empty: the working directory
#include <string>
#include <utility>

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

class Application {
public:
    static int targetFrameRate() { return target; }
    static void SetTargetFrameRate(int fps) { target = fps; }
    static bool isHeadless() { return headless; }
    static void SetHeadless(bool h) { headless = h; }
    static void Quit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }
    static void ClearQuit() { quitRequested = false; }
    static const std::string& persistentDataPath() { return dataPath; }
    static void SetPersistentDataPath(std::string dir) { dataPath = std::move(dir); }

private:
    static inline std::string dataPath;
    static inline int target = 60;
    static inline bool headless = false;
    static inline bool quitRequested = false;
};
