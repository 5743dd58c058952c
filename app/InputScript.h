#pragma once
// Input scripts: what a headless run does, frame by frame (docs/input-script.md).
//   <frame> touch <began|moved|stationary|ended|cancelled> <finger> <x> <y>
//   <frame> drag <finger> <x0> <y0> <x1> <y1> <frames>
//   <frame> click <object path>
//   <frame> key <name>
//   <frame> step <seconds>
//   <frame> ad <loaded|failed|opening|started|rewarded|closed|left>
//   <frame> ad interstitial-closed
//   <frame> dialog <button number from 0|dismiss>
//   <frame> dump <file>
//   <frame> screenshot <file>
//   <frame> quit
// Frames count from 1. Input events of frame N are queued before frame N
// runs; dump, screenshot and quit happen once frame N has ended. A step line
// sets the time step of its frame and of the frames after it, up to the next
// step line (without one, the run's own step).
//
// Reading and playing are linear in the script: a drag is kept as one event
// and walked frame by frame while it lasts, and each frame finds its own
// lines by binary search, so neither a long drag nor a long script costs
// more than its length.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/input/Input.h"

struct ScriptEvent {
    enum class Kind { Touch, Drag, Click, Key, Step, Ad, Dialog, Dump, Screenshot, Quit };
    int frame = 0;
    Kind kind = Kind::Touch;
    TouchPhase phase = TouchPhase::Began;   // a touch line's phase
    int finger = 0;
    Vector2 position;      // a touch's point, a drag's start
    Vector2 end;           // a drag's end point
    int steps = 0;         // a drag's frames of movement
    double seconds = 0;    // a step's time step
    std::string text;      // key name, ad event, dialog answer, file, object path
    int line = 0;

    int LastFrame() const { return kind == Kind::Drag ? frame + steps + 1 : frame; }
};

// What the script needs from the rest of the program.
struct ScriptHooks {
    std::function<std::optional<Vector2>(const std::string& path)> screenPointOf;
    std::function<void(const std::string& event)> deliverAdEvent;
    std::function<void(const std::string& answer)> answerDialog;
    std::function<void(const std::string& file)> dump;
    std::function<void()> requestScreenshot;              // before the frame renders
    std::function<void(const std::string& file)> saveScreenshot;
};

class InputScript {
public:
    // Reads a script; on a fault returns false with "file:line: reason".
    bool Load(const std::string& file, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);
    // The language's lines as listed at the top of this file, one per row of the reader's table.
    static std::vector<std::string> Syntax();

    // Queues the input of this frame. Frames are played in increasing order.
    void BeforeFrame(int frame, const ScriptHooks& hooks);
    // After the frame: dumps, screenshots; returns true when the script quits here.
    bool AfterFrame(int frame, const ScriptHooks& hooks);
    int LastFrame() const { return lastFrame; }
    // The time step the script sets for the frame BeforeFrame last queued; 0 when it sets none.
    double StepSeconds() const { return stepSeconds; }
    bool HasQuit() const { return quits; }
    std::vector<std::string> TakeErrors();   // clicks on objects that were not there

private:
    // One thing to give the game before a frame: a line's event, or one step of a drag.
    struct Step {
        const ScriptEvent* event;
        TouchPhase phase;
        Vector2 position;
    };

    bool ParseLine(std::string_view line, int lineNo, std::string& why);
    std::pair<size_t, size_t> EventsOf(int frame) const;
    void CollectDragSteps(int frame, std::vector<Step>& steps);
    void Deliver(const Step& step, int frame, const ScriptHooks& hooks);

    std::vector<ScriptEvent> events;   // in frame order, then line order
    std::vector<const ScriptEvent*> activeDrags;
    size_t nextEvent = 0;              // the first event not yet reached by BeforeFrame
    int lastFrame = 0;
    double stepSeconds = 0;
    bool quits = false;
    std::vector<std::string> errors;
};
