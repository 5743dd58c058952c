#pragma once
// Engine: one frame of the game, in this order.
//   1. platform events become this frame's input      (modules' PollEvents, Input::BeginFrame)
//   2. time advances                                   (Time::BeginFrame)
//   3. physics steps                                   (modules' PhysicsStep)
//   4. Start for components not yet started, then Update
//   5. routines waiting for the next frame or a timed wait resume
//   6. LateUpdate
//   7. cameras render the world, then UI canvases     (modules' Render)
//   8. routines waiting for the end of the frame resume
//   9. end-of-frame destruction, scene loads, the preferences commit
// Pacing to the target frame rate (step 10) is the caller's: the desktop loop
// waits, the headless loop does not.
#include <string>
#include <vector>

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void PollEvents() {}           // step 1, before Input::BeginFrame
    virtual void AfterInput() {}           // step 1, once this frame's input is known (UI pointer events)
    virtual void PhysicsStep(float) {}     // step 3
    virtual bool WantsRender() { return false; }   // step 7 also in a frame that draws nothing else
    virtual void Render() {}               // step 7
    virtual void AfterFrame() {}           // after step 9
    virtual void Shutdown() {}
};

class Engine {
public:
    static void AddModule(EngineModule* module);      // at most once in the list
    static void RemoveModule(EngineModule* module);
    // Runs one frame of `seconds` unscaled time.
    static void RunFrame(double seconds);
    // Headless runs render only when a screenshot is wanted this frame, or a
    // module wants to draw (an off-screen camera that is on).
    static void SetRenderEveryFrame(bool on);
    static void RequestRenderThisFrame();
    static void Shutdown();
};
