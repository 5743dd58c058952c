#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "input/Input.h"

namespace {
bool ReadNumber(std::istringstream& in, float& v) { return (bool)(in >> v); }

std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t a = rest.find_first_not_of(" \t");
    size_t b = rest.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : rest.substr(a, b - a + 1);
}

bool IsOneOf(const std::string& s, std::initializer_list<const char*> options) {
    for (auto* o : options)
        if (s == o) return true;
    return false;
}
}

bool InputScript::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) { error = file + ": cannot open the input script"; return false; }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), file, error);
}

bool InputScript::Parse(const std::string& text, const std::string& name, std::string& error) {
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) { error = name + ":" + std::to_string(lineNo) + ": " + why; return false; };
    while (std::getline(lines, raw)) {
        ++lineNo;
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream in(line);
        int frame;
        std::string verb;
        if (!(in >> frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return fail("a line starts with its frame number");
        }
        if (frame < 1) return fail("frames count from 1");
        if (!(in >> verb)) return fail("missing what happens at frame " + std::to_string(frame));
        ScriptEvent e;
        e.frame = frame;
        e.line = lineNo;
        if (verb == "touch") {
            e.kind = ScriptEvent::Kind::Touch;
            if (!(in >> e.phase) || !IsOneOf(e.phase, {"began", "moved", "stationary", "ended", "cancelled"}))
                return fail("touch needs a phase: began, moved, stationary, ended or cancelled");
            if (!(in >> e.finger) || e.finger < 0) return fail("touch needs a finger number from 0");
            if (!ReadNumber(in, e.position.x) || !ReadNumber(in, e.position.y)) return fail("touch needs x and y");
            events.push_back(e);
        } else if (verb == "drag") {
            float x0, y0, x1, y1;
            int steps;
            if (!(in >> e.finger) || e.finger < 0) return fail("drag needs a finger number from 0");
            if (!ReadNumber(in, x0) || !ReadNumber(in, y0) || !ReadNumber(in, x1) || !ReadNumber(in, y1))
                return fail("drag needs x0 y0 x1 y1");
            if (!(in >> steps) || steps < 1) return fail("drag needs a number of frames of at least 1");
            // began at the start, one move per frame to the end point, ended one frame later
            e.kind = ScriptEvent::Kind::Touch;
            e.phase = "began";
            e.position = {x0, y0};
            events.push_back(e);
            for (int i = 1; i <= steps; ++i) {
                float t = (float)i / steps;
                ScriptEvent m = e;
                m.frame = frame + i;
                m.phase = "moved";
                m.position = {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t};
                events.push_back(m);
            }
            ScriptEvent end = e;
            end.frame = frame + steps + 1;
            end.phase = "ended";
            end.position = {x1, y1};
            events.push_back(end);
        } else if (verb == "click") {
            e.kind = ScriptEvent::Kind::Click;
            e.text = Rest(in);
            if (e.text.empty()) return fail("click needs an object path");
            events.push_back(e);
        } else if (verb == "key") {
            e.kind = ScriptEvent::Kind::Key;
            if (!(in >> e.text)) return fail("key needs a key name");
            events.push_back(e);
        } else if (verb == "ad") {
            e.kind = ScriptEvent::Kind::Ad;
            if (!(in >> e.text) ||
                !IsOneOf(e.text, {"loaded", "failed", "opening", "started", "rewarded", "closed", "left", "interstitial-closed"}))
                return fail("ad needs one of loaded, failed, opening, started, rewarded, closed, left, interstitial-closed");
            events.push_back(e);
        } else if (verb == "dialog") {
            e.kind = ScriptEvent::Kind::Dialog;
            if (!(in >> e.text)) return fail("dialog needs a button number or dismiss");
            if (e.text != "dismiss" && (e.text.find_first_not_of("0123456789") != std::string::npos))
                return fail("dialog needs a button number from 0 or dismiss");
            events.push_back(e);
        } else if (verb == "dump" || verb == "screenshot") {
            e.kind = verb == "dump" ? ScriptEvent::Kind::Dump : ScriptEvent::Kind::Screenshot;
            e.text = Rest(in);
            if (e.text.empty()) return fail(verb + " needs a file name");
            events.push_back(e);
        } else if (verb == "quit") {
            e.kind = ScriptEvent::Kind::Quit;
            events.push_back(e);
        } else {
            return fail("unknown event \"" + verb + "\"");
        }
    }
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    return true;
}

void InputScript::BeforeFrame(int frame, const ScriptHooks& hooks) {
    for (auto& e : events) {
        if (e.frame != frame) continue;
        switch (e.kind) {
            case ScriptEvent::Kind::Touch:
                if (e.phase == "began") Input::QueueFingerDown(e.finger, e.position);
                else if (e.phase == "moved") Input::QueueFingerMove(e.finger, e.position);
                else if (e.phase == "ended") Input::QueueFingerUp(e.finger, e.position);
                else if (e.phase == "cancelled") Input::QueueFingerCancel(e.finger);
                break;   // stationary: a held finger that does not move is stationary by itself
            case ScriptEvent::Kind::Click: {
                auto p = hooks.screenPointOf ? hooks.screenPointOf(e.text) : std::nullopt;
                if (!p) { errors.push_back("click: no object \"" + e.text + "\" at frame " + std::to_string(frame)); break; }
                Input::QueueFingerDown(0, *p);
                Input::QueueFingerUp(0, *p);   // a tap: began now, ended next frame
                break;
            }
            case ScriptEvent::Kind::Key: Input::QueueKey(e.text); break;
            case ScriptEvent::Kind::Ad: if (hooks.deliverAdEvent) hooks.deliverAdEvent(e.text); break;
            case ScriptEvent::Kind::Dialog: if (hooks.answerDialog) hooks.answerDialog(e.text); break;
            case ScriptEvent::Kind::Screenshot: if (hooks.requestScreenshot) hooks.requestScreenshot(); break;
            default: break;
        }
    }
}

bool InputScript::AfterFrame(int frame, const ScriptHooks& hooks) {
    bool quit = false;
    for (auto& e : events) {
        if (e.frame != frame) continue;
        if (e.kind == ScriptEvent::Kind::Dump && hooks.dump) hooks.dump(e.text);
        else if (e.kind == ScriptEvent::Kind::Screenshot && hooks.saveScreenshot) hooks.saveScreenshot(e.text);
        else if (e.kind == ScriptEvent::Kind::Quit) quit = true;
    }
    return quit;
}

int InputScript::LastFrame() const { return events.empty() ? 0 : events.back().frame; }

bool InputScript::HasQuit() const {
    return std::any_of(events.begin(), events.end(), [](auto& e) { return e.kind == ScriptEvent::Kind::Quit; });
}

std::vector<std::string> InputScript::TakeErrors() { return std::move(errors); }
