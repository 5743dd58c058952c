#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/RunLimits.h"
#include "runtime/input/Input.h"

namespace {
constexpr int kMaxFinger = 9;
constexpr int kMaxDialogButton = 99;
constexpr double kLongestStep = 10;   // seconds; a recorded frame is at most 0.1 s

// The words of one line, read left to right; Rest() is everything after the
// last word read, for object paths and file names that may hold spaces.
class Words {
public:
    explicit Words(std::string_view line) : text(line) {}

    std::string_view Next() {
        SkipBlanks();
        size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) ++at;
        return text.substr(start, at - start);
    }
    std::string Rest() {
        SkipBlanks();
        size_t end = text.size();
        while (end > at && IsBlank(text[end - 1])) --end;
        std::string rest(text.substr(at, end - at));
        at = text.size();
        return rest;
    }
    bool AtEnd() {
        SkipBlanks();
        return at == text.size();
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
    void SkipBlanks() {
        while (at < text.size() && IsBlank(text[at])) ++at;
    }
    std::string_view text;
    size_t at = 0;
};

// A whole word that is a whole number within [min, max].
bool ReadInt(std::string_view word, int min, int max, int& out) {
    long long value = 0;
    auto r = std::from_chars(word.data(), word.data() + word.size(), value);
    if (r.ec != std::errc() || r.ptr != word.data() + word.size() || value < min || value > max) return false;
    out = static_cast<int>(value);
    return true;
}

// A whole word that is a finite coordinate on or near the screen.
bool ReadCoordinate(std::string_view word, float& out) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size() && std::isfinite(out) &&
           std::fabs(out) <= kMaxScriptCoordinate;
}

bool ReadSeconds(std::string_view word, double& out) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size() && std::isfinite(out) && out >= 0 &&
           out <= kLongestStep;
}

bool ReadPoint(Words& words, Vector2& point) {
    return ReadCoordinate(words.Next(), point.x) && ReadCoordinate(words.Next(), point.y);
}

bool IsOneOf(std::string_view s, std::initializer_list<const char*> options) {
    for (auto* o : options)
        if (s == o) return true;
    return false;
}

const std::string kCoordinates = "coordinates within +-" + std::to_string((int)kMaxScriptCoordinate) + " pixels";
}

bool InputScript::Load(const std::string& file, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) { error = file + ": is a folder, not an input script"; return false; }
    std::ifstream in(file, std::ios::binary);
    if (!in) { error = file + ": cannot open the input script"; return false; }
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) { error = file + ": cannot read the input script"; return false; }
    return Parse(ss.str(), file, error);
}

bool InputScript::Parse(const std::string& text, const std::string& name, std::string& error) {
    std::string_view rest(text);
    for (int lineNo = 1; !rest.empty(); ++lineNo) {
        size_t newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        std::string why;
        if (!ParseLine(line.substr(0, line.find('#')), lineNo, why)) {
            error = name + ":" + std::to_string(lineNo) + ": " + why;
            return false;
        }
    }
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    for (auto& e : events) lastFrame = std::max(lastFrame, e.LastFrame());
    quits = std::any_of(events.begin(), events.end(), [](auto& e) { return e.kind == ScriptEvent::Kind::Quit; });
    return true;
}

bool InputScript::ParseLine(std::string_view line, int lineNo, std::string& why) {
    auto fail = [&](const std::string& reason) { why = reason; return false; };
    Words words(line);
    if (words.AtEnd()) return true;
    ScriptEvent e;
    e.line = lineNo;
    if (!ReadInt(words.Next(), 1, kMaxFrame, e.frame))
        return fail("a line starts with its frame number, from 1 to " + std::to_string(kMaxFrame));
    std::string verb(words.Next());
    if (verb.empty()) return fail("missing what happens at frame " + std::to_string(e.frame));
    const std::string fingers = "a finger number from 0 to " + std::to_string(kMaxFinger);
    if (verb == "touch") {
        e.kind = ScriptEvent::Kind::Touch;
        e.phase = words.Next();
        if (!IsOneOf(e.phase, {"began", "moved", "stationary", "ended", "cancelled"}))
            return fail("touch needs a phase: began, moved, stationary, ended or cancelled");
        if (!ReadInt(words.Next(), 0, kMaxFinger, e.finger)) return fail("touch needs " + fingers);
        if (!ReadPoint(words, e.position)) return fail("touch needs x and y, " + kCoordinates);
    } else if (verb == "drag") {
        e.kind = ScriptEvent::Kind::Drag;
        if (!ReadInt(words.Next(), 0, kMaxFinger, e.finger)) return fail("drag needs " + fingers);
        if (!ReadPoint(words, e.position) || !ReadPoint(words, e.end))
            return fail("drag needs x0 y0 x1 y1, " + kCoordinates);
        // The touch ends one frame after its last move, and that frame must exist too.
        const int longest = kMaxFrame - e.frame - 1;
        if (longest < 1 || !ReadInt(words.Next(), 1, longest, e.steps))
            return fail("drag at frame " + std::to_string(e.frame) + " needs a number of frames from 1 to " +
                        std::to_string(std::max(longest, 1)) + ", so that it ends by frame " + std::to_string(kMaxFrame));
    } else if (verb == "click") {
        e.kind = ScriptEvent::Kind::Click;
        e.text = words.Rest();
        if (e.text.empty()) return fail("click needs an object path");
    } else if (verb == "key") {
        e.kind = ScriptEvent::Kind::Key;
        // One word, or a name in quotes: SDL's names may hold spaces ("ac back", "left shift").
        e.text = words.Rest();
        if (e.text.size() >= 2 && e.text.front() == '"' && e.text.back() == '"') {
            e.text = e.text.substr(1, e.text.size() - 2);
        } else if (size_t blank = e.text.find_first_of(" \t"); blank != std::string::npos) {
            Words after(std::string_view(e.text).substr(blank));
            return fail("unexpected \"" + std::string(after.Next()) + "\" after the key event");
        }
        if (e.text.empty()) return fail("key needs a key name");
    } else if (verb == "step") {
        e.kind = ScriptEvent::Kind::Step;
        if (!ReadSeconds(words.Next(), e.seconds))
            return fail("step needs a time step in seconds, from 0 to " + std::to_string((int)kLongestStep));
    } else if (verb == "ad") {
        e.kind = ScriptEvent::Kind::Ad;
        e.text = words.Next();
        if (!IsOneOf(e.text, {"loaded", "failed", "opening", "started", "rewarded", "closed", "left", "interstitial-closed"}))
            return fail("ad needs one of loaded, failed, opening, started, rewarded, closed, left, interstitial-closed");
    } else if (verb == "dialog") {
        e.kind = ScriptEvent::Kind::Dialog;
        e.text = words.Next();
        int button = 0;
        if (e.text != "dismiss" && !ReadInt(e.text, 0, kMaxDialogButton, button))
            return fail("dialog needs a button number from 0 to " + std::to_string(kMaxDialogButton) + " or dismiss");
    } else if (verb == "dump" || verb == "screenshot") {
        e.kind = verb == "dump" ? ScriptEvent::Kind::Dump : ScriptEvent::Kind::Screenshot;
        e.text = words.Rest();
        if (e.text.empty()) return fail(verb + " needs a file name");
    } else if (verb == "quit") {
        e.kind = ScriptEvent::Kind::Quit;
    } else {
        return fail("unknown event \"" + verb + "\"");
    }
    if (!words.AtEnd()) return fail("unexpected \"" + std::string(words.Next()) + "\" after the " + verb + " event");
    events.push_back(std::move(e));
    return true;
}

std::pair<size_t, size_t> InputScript::EventsOf(int frame) const {
    auto first = std::lower_bound(events.begin(), events.end(), frame,
                                  [](const ScriptEvent& e, int f) { return e.frame < f; });
    auto last = std::upper_bound(first, events.end(), frame, [](int f, const ScriptEvent& e) { return f < e.frame; });
    return {static_cast<size_t>(first - events.begin()), static_cast<size_t>(last - events.begin())};
}

// A drag is a touch that began at its own frame, moves once a frame in equal
// steps to its end point and ends one frame after arriving.
void InputScript::CollectDragSteps(int frame, std::vector<Step>& steps) {
    for (const ScriptEvent* d : activeDrags) {
        const int i = frame - d->frame;
        if (i == 0) {
            steps.push_back({d, "began", d->position});
        } else if (i <= d->steps) {
            const float t = (float)i / d->steps;
            steps.push_back({d, "moved", {d->position.x + (d->end.x - d->position.x) * t,
                                          d->position.y + (d->end.y - d->position.y) * t}});
        } else if (i == d->steps + 1) {
            steps.push_back({d, "ended", d->end});
        }
    }
    std::erase_if(activeDrags, [frame](const ScriptEvent* d) { return d->LastFrame() <= frame; });
}

void InputScript::BeforeFrame(int frame, const ScriptHooks& hooks) {
    std::vector<Step> steps;
    for (; nextEvent < events.size() && events[nextEvent].frame <= frame; ++nextEvent) {
        const ScriptEvent& e = events[nextEvent];
        if (e.kind == ScriptEvent::Kind::Step) stepSeconds = e.seconds;
        else if (e.kind == ScriptEvent::Kind::Drag && e.LastFrame() >= frame) activeDrags.push_back(&e);
        else if (e.frame == frame) steps.push_back({&e, e.phase, e.position});
    }
    CollectDragSteps(frame, steps);
    // Everything of one frame happens in the order of the script's lines.
    std::stable_sort(steps.begin(), steps.end(), [](auto& a, auto& b) { return a.event->line < b.event->line; });
    for (const Step& step : steps) Deliver(step, frame, hooks);
}

void InputScript::Deliver(const Step& step, int frame, const ScriptHooks& hooks) {
    const ScriptEvent& e = *step.event;
    switch (e.kind) {
        case ScriptEvent::Kind::Touch:
        case ScriptEvent::Kind::Drag:
            if (step.phase == "began") Input::QueueFingerDown(e.finger, step.position);
            else if (step.phase == "moved") Input::QueueFingerMove(e.finger, step.position);
            else if (step.phase == "ended") Input::QueueFingerUp(e.finger, step.position);
            else if (step.phase == "cancelled") Input::QueueFingerCancel(e.finger);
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

bool InputScript::AfterFrame(int frame, const ScriptHooks& hooks) {
    bool quit = false;
    auto [first, last] = EventsOf(frame);
    for (size_t i = first; i < last; ++i) {
        const ScriptEvent& e = events[i];
        if (e.kind == ScriptEvent::Kind::Dump && hooks.dump) hooks.dump(e.text);
        else if (e.kind == ScriptEvent::Kind::Screenshot && hooks.saveScreenshot) hooks.saveScreenshot(e.text);
        else if (e.kind == ScriptEvent::Kind::Quit) quit = true;
    }
    return quit;
}

std::vector<std::string> InputScript::TakeErrors() { return std::move(errors); }
