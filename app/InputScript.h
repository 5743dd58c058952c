#pragma once
// Input scripts: what a headless run does, frame by frame (docs/input-script.md).
//   <frame> touch <began|moved|stationary|ended|cancelled> <finger> <x> <y>
//   <frame> drag <finger> <x0> <y0> <x1> <y1> <frames>
//   <frame> click <object path>
//   <frame> key <name>
//   <frame> ad <loaded|failed|opening|started|rewarded|closed|left>
//   <frame> ad interstitial-closed
//   <frame> dialog <button number from 0|dismiss>
//   <frame> dump <file>
//   <frame> screenshot <file>
//   <frame> quit
// Frames count from 1. Input events of frame N are queued before frame N
// runs; dump, screenshot and quit happen once frame N has ended.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Math.h"

struct ScriptEvent {
    enum class Kind { Touch, Click, Key, Ad, Dialog, Dump, Screenshot, Quit };
    int frame = 0;
    Kind kind = Kind::Touch;
    std::string phase;     // touch phase
    int finger = 0;
    Vector2 position;
    std::string text;      // key name, ad event, dialog answer, file, object path
    int line = 0;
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

    void BeforeFrame(int frame, const ScriptHooks& hooks);   // queue input of this frame
    // After the frame: dumps, screenshots; returns true when the script quits here.
    bool AfterFrame(int frame, const ScriptHooks& hooks);
    int LastFrame() const;
    bool HasQuit() const;
    std::vector<std::string> TakeErrors();   // clicks on objects that were not there

private:
    std::vector<ScriptEvent> events;   // in frame order, then line order
    std::vector<std::string> errors;
};
