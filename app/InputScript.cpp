/*
 * Turns the text of an input script into a list of events in frame order, then plays that list
 * into the input queue and the caller's hooks one frame at a time. Load reads the file and passes
 * it to Parse, which gives each line to the reader its verb has in a table and sorts the result.
 * The run then calls BeforeFrame ahead of a frame and AfterFrame once it has run, with rising
 * frame numbers. Both work from the same sorted list, which must not change during play, because
 * running drags are held as pointers into it.
 */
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

    // At the end of the line this gives an empty word, which the number readers reject, so a
    // missing argument gets the same message as a bad one. The word is a view into the line and
    // lives only as long as that text.
    std::string_view Next() {
        SkipBlanks();
        size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) ++at;
        return text.substr(start, at - start);
    }
    // Blanks inside the text stay and those at both ends go. It also uses up the line, so AtEnd is
    // true afterwards.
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
    // A carriage return counts as a blank because Parse splits at the newline only; without it the
    // last word of a line ending in CR LF would keep the CR.
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
    void SkipBlanks() {
        while (at < text.size() && IsBlank(text[at])) ++at;
    }
    std::string_view text;
    // Never goes past text.size(), so the substr calls that start here cannot throw.
    size_t at = 0;
};

// A whole word that is a whole number within [min, max].
bool ReadInt(std::string_view word, int min, int max, int& out) {
    // Wider than int, so that a word such as 3000000000 is read and then turned down by the range
    // check before the cast. A number too long even for this comes back as an error code.
    long long value = 0;
    auto r = std::from_chars(word.data(), word.data() + word.size(), value);
    // The pointer check makes the whole word count: "12x" stops at the x and is refused. On a
    // refusal `out` keeps its old value.
    if (r.ec != std::errc() || r.ptr != word.data() + word.size() || value < min || value > max) return false;
    out = static_cast<int>(value);
    return true;
}

// A whole word that is a finite coordinate on or near the screen.
bool ReadCoordinate(std::string_view word, float& out) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    // from_chars also accepts "inf" and "nan", hence the isfinite test. Here `out` may already be
    // written when the answer is false, so callers must drop the event on a fault.
    return r.ec == std::errc() && r.ptr == word.data() + word.size() && std::isfinite(out) &&
           std::fabs(out) <= kMaxScriptCoordinate;
}

bool ReadSeconds(std::string_view word, double& out) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size() && std::isfinite(out) && out >= 0 &&
           out <= kLongestStep;
}

bool ReadPoint(Words& words, Vector2& point) {
    // The && fixes the order: x is taken from the line before y.
    return ReadCoordinate(words.Next(), point.x) && ReadCoordinate(words.Next(), point.y);
}

bool IsOneOf(std::string_view s, std::initializer_list<const char*> options) {
    for (auto* o : options)
        if (s == o) return true;
    return false;
}

const std::string kCoordinates = "coordinates within +-" + std::to_string((int)kMaxScriptCoordinate) + " pixels";
const std::string kFingers = "a finger number from 0 to " + std::to_string(kMaxFinger);

// The words of a touch line, read once into the phase the input queue takes.
struct PhaseWord {
    std::string_view word;
    TouchPhase phase;
};
constexpr PhaseWord kPhases[] = {
    {"began", TouchPhase::Began},     {"moved", TouchPhase::Moved},   {"stationary", TouchPhase::Stationary},
    {"ended", TouchPhase::Ended},     {"cancelled", TouchPhase::Canceled},
};

bool ReadPhase(std::string_view word, TouchPhase& out) {
    for (const PhaseWord& p : kPhases)
        if (word == p.word) { out = p.phase; return true; }
    return false;
}

// An argument reader reads the words after the verb into the event; on a
// fault it returns the reason. The verb itself is given for the messages of
// readers that serve more than one verb.
using Reason = std::optional<std::string>;
using ArgumentReader = Reason (*)(Words& words, ScriptEvent& e, std::string_view verb);

Reason ReadTouch(Words& words, ScriptEvent& e, std::string_view) {
    if (!ReadPhase(words.Next(), e.phase)) return "touch needs a phase: began, moved, stationary, ended or cancelled";
    if (!ReadInt(words.Next(), 0, kMaxFinger, e.finger)) return "touch needs " + kFingers;
    if (!ReadPoint(words, e.position)) return "touch needs x and y, " + kCoordinates;
    return std::nullopt;
}

Reason ReadDrag(Words& words, ScriptEvent& e, std::string_view) {
    if (!ReadInt(words.Next(), 0, kMaxFinger, e.finger)) return "drag needs " + kFingers;
    if (!ReadPoint(words, e.position) || !ReadPoint(words, e.end)) return "drag needs x0 y0 x1 y1, " + kCoordinates;
    // The touch ends one frame after its last move, and that frame must exist too.
    const int longest = kMaxFrame - e.frame - 1;
    // Needs e.frame, which ParseLine has already set. For a drag that starts 5 frames before
    // kMaxFrame, longest is 4: the last move falls on kMaxFrame - 1 and the release on kMaxFrame.
    // A start on either of the last two frames leaves no room for even one move.
    if (longest < 1 || !ReadInt(words.Next(), 1, longest, e.steps))
        return "drag at frame " + std::to_string(e.frame) + " needs a number of frames from 1 to " +
               std::to_string(std::max(longest, 1)) + ", so that it ends by frame " + std::to_string(kMaxFrame);
    return std::nullopt;
}

Reason ReadObjectPath(Words& words, ScriptEvent& e, std::string_view) {
    e.text = words.Rest();
    if (e.text.empty()) return "click needs an object path";
    return std::nullopt;
}

// One word, or a name in quotes: SDL's names may hold spaces ("ac back", "left shift").
Reason ReadKeyName(Words& words, ScriptEvent& e, std::string_view) {
    e.text = words.Rest();
    // The size test keeps a lone quote mark from serving as both the opening and the closing one.
    // An empty pair of quotes leaves an empty name, which is refused below.
    if (e.text.size() >= 2 && e.text.front() == '"' && e.text.back() == '"') {
        e.text = e.text.substr(1, e.text.size() - 2);
    } else if (size_t blank = e.text.find_first_of(" \t"); blank != std::string::npos) {
        // Rest has already used up the line, so ParseLine's own check for extra words cannot see
        // them. An unquoted "left shift" is therefore reported here, as an unexpected "shift".
        Words after(std::string_view(e.text).substr(blank));
        return "unexpected \"" + std::string(after.Next()) + "\" after the key event";
    }
    if (e.text.empty()) return "key needs a key name";
    return std::nullopt;
}

Reason ReadTimeStep(Words& words, ScriptEvent& e, std::string_view) {
    // Zero is accepted, and the loops in Program.cpp then use their own step, since they take the
    // script's only when it is above zero.
    if (!ReadSeconds(words.Next(), e.seconds))
        return "step needs a time step in seconds, from 0 to " + std::to_string((int)kLongestStep);
    return std::nullopt;
}

// The rewarded video's events and the interstitial's closing: the two ad lines share one word list.
Reason ReadAdEvent(Words& words, ScriptEvent& e, std::string_view) {
    e.text = words.Next();
    // Must accept the words of both "ad" rows in the table, since FindVerb always returns the
    // first of them.
    if (!IsOneOf(e.text, {"loaded", "failed", "opening", "started", "rewarded", "closed", "left", "interstitial-closed"}))
        return "ad needs one of loaded, failed, opening, started, rewarded, closed, left, interstitial-closed";
    return std::nullopt;
}

Reason ReadDialogAnswer(Words& words, ScriptEvent& e, std::string_view) {
    e.text = words.Next();
    int button = 0;
    // The number is read only to check its range; the hook is given the word as written in e.text.
    if (e.text != "dismiss" && !ReadInt(e.text, 0, kMaxDialogButton, button))
        return "dialog needs a button number from 0 to " + std::to_string(kMaxDialogButton) + " or dismiss";
    return std::nullopt;
}

Reason ReadFileName(Words& words, ScriptEvent& e, std::string_view verb) {
    e.text = words.Rest();
    if (e.text.empty()) return std::string(verb) + " needs a file name";
    return std::nullopt;
}

Reason ReadNothing(Words&, ScriptEvent&, std::string_view) { return std::nullopt; }

// The language, one row per line of docs/input-script.md's list (and of
// InputScript.h's); a test holds the two lists to the same lines.
struct Verb {
    std::string_view name;
    ScriptEvent::Kind kind;
    std::string_view arguments;   // as the documentation writes them
    ArgumentReader read;
};
using Kind = ScriptEvent::Kind;
// A new row also needs its kind handled in BeforeFrame, Deliver or AfterFrame, or its lines are
// accepted and then do nothing.
constexpr Verb kVerbs[] = {
    {"touch", Kind::Touch, "<began|moved|stationary|ended|cancelled> <finger> <x> <y>", ReadTouch},
    {"drag", Kind::Drag, "<finger> <x0> <y0> <x1> <y1> <frames>", ReadDrag},
    {"click", Kind::Click, "<object path>", ReadObjectPath},
    {"key", Kind::Key, "<name>", ReadKeyName},
    {"step", Kind::Step, "<seconds>", ReadTimeStep},
    {"ad", Kind::Ad, "<loaded|failed|opening|started|rewarded|closed|left>", ReadAdEvent},
    {"ad", Kind::Ad, "interstitial-closed", ReadAdEvent},
    {"dialog", Kind::Dialog, "<button number from 0|dismiss>", ReadDialogAnswer},
    {"dump", Kind::Dump, "<file>", ReadFileName},
    {"screenshot", Kind::Screenshot, "<file>", ReadFileName},
    {"quit", Kind::Quit, "", ReadNothing},
};

// The first row of a verb; rows of one verb share their reader.
const Verb* FindVerb(std::string_view name) {
    for (const Verb& v : kVerbs)
        if (v.name == name) return &v;
    return nullptr;
}
}  // namespace

// A row without arguments gets no trailing blank: the last one gives "<frame> quit".
std::vector<std::string> InputScript::Syntax() {
    std::vector<std::string> lines;
    for (const Verb& v : kVerbs)
        lines.push_back("<frame> " + std::string(v.name) + (v.arguments.empty() ? "" : " ") + std::string(v.arguments));
    return lines;
}

bool InputScript::Load(const std::string& file, std::string& error) {
    std::error_code ec;
    // A folder can open as a stream on Linux and only fail when read, so it is caught first. A
    // path that does not exist gives false here, without an exception, and is reported by the open
    // below.
    if (std::filesystem::is_directory(file, ec)) { error = file + ": is a folder, not an input script"; return false; }
    std::ifstream in(file, std::ios::binary);
    if (!in) { error = file + ": cannot open the input script"; return false; }
    std::stringstream ss;
    // An empty file sets the fail bit of ss, because nothing was inserted. That does no harm:
    // ss.str() is then empty and Parse accepts it as a script without events.
    ss << in.rdbuf();
    if (in.bad()) { error = file + ": cannot read the input script"; return false; }
    return Parse(ss.str(), file, error);
}

bool InputScript::Parse(const std::string& text, const std::string& name, std::string& error) {
    std::string_view rest(text);
    for (int lineNo = 1; !rest.empty(); ++lineNo) {
        size_t newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        // The last line may lack a newline. Without this case npos + 1 would wrap to 0, rest would
        // never shrink and the loop would not end.
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        std::string why;
        // Everything from the first # on is a comment, even inside quotes, so no path, key or file
        // name can hold that character.
        if (!ParseLine(line.substr(0, line.find('#')), lineNo, why)) {
            // Events of the earlier lines stay in the list, unsorted, so a script that failed here
            // must not be played.
            error = name + ":" + std::to_string(lineNo) + ": " + why;
            return false;
        }
    }
    // BeforeFrame's forward walk and EventsOf's binary search both need frame order. The sort is
    // stable so that lines of one frame keep their order in the file.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    // A drag reaches past its own line: one at frame 10 with 4 steps makes this 15. A headless run
    // without a frame count takes its length from it.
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
    const std::string_view verb = words.Next();
    if (verb.empty()) return fail("missing what happens at frame " + std::to_string(e.frame));
    const Verb* row = FindVerb(verb);
    if (!row) return fail("unknown event \"" + std::string(verb) + "\"");
    e.kind = row->kind;
    // Runs after e.frame is set, because the reader of drag lines works out its limit from it.
    if (Reason reason = row->read(words, e, verb)) return fail(*reason);
    if (!words.AtEnd())
        return fail("unexpected \"" + std::string(words.Next()) + "\" after the " + std::string(verb) + " event");
    events.push_back(std::move(e));
    return true;
}

// Gives the half-open range [first, second) of indexes into events; the two are equal when the
// frame has no lines.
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
        // Frames since the drag began. With 4 steps from x 100 to x 200 at frame 10: frame 10
        // presses at 100, frames 11 to 14 move to 125, 150, 175 and 200, and frame 15 lifts at
        // 200.
        const int i = frame - d->frame;
        if (i == 0) {
            steps.push_back({d, TouchPhase::Began, d->position});
        } else if (i <= d->steps) {
            // steps is at least 1, as ReadDrag demands, so this never divides by zero, and t is
            // exactly 1 on the last move.
            const float t = (float)i / d->steps;
            steps.push_back({d, TouchPhase::Moved, {d->position.x + (d->end.x - d->position.x) * t,
                                          d->position.y + (d->end.y - d->position.y) * t}});
        } else if (i == d->steps + 1) {
            steps.push_back({d, TouchPhase::Ended, d->end});
        }
    }
    // Drops a drag in the same call that gave out its release, and only after the loop, which must
    // not have its list changed under it.
    std::erase_if(activeDrags, [frame](const ScriptEvent* d) { return d->LastFrame() <= frame; });
}

void InputScript::BeforeFrame(int frame, const ScriptHooks& hooks) {
    std::vector<Step> steps;
    // nextEvent only moves forward, so an earlier frame cannot be played again. If the caller
    // skips frames, their step lines still take effect, but their clicks, keys and other
    // single-frame events are dropped.
    for (; nextEvent < events.size() && events[nextEvent].frame <= frame; ++nextEvent) {
        const ScriptEvent& e = events[nextEvent];
        if (e.kind == ScriptEvent::Kind::Step) stepSeconds = e.seconds;
        else if (e.kind == ScriptEvent::Kind::Drag && e.LastFrame() >= frame) activeDrags.push_back(&e);
        else if (e.frame == frame) steps.push_back({&e, e.phase, e.position});
    }
    // Comes after the loop above so that a drag starting on this frame is already in the list and
    // gives its press now.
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
            switch (step.phase) {
                case TouchPhase::Began: Input::QueueFingerDown(e.finger, step.position); break;
                case TouchPhase::Moved: Input::QueueFingerMove(e.finger, step.position); break;
                case TouchPhase::Ended: Input::QueueFingerUp(e.finger, step.position); break;
                case TouchPhase::Canceled: Input::QueueFingerCancel(e.finger); break;
                case TouchPhase::Stationary: break;   // a held finger that does not move is stationary by itself
            }
            break;
        case ScriptEvent::Kind::Click: {
            // The object is looked up as the line is played, so the point is where the previous
            // frame left it. A hook that is not set counts as an object not found; either way the
            // script goes on and the message waits for TakeErrors.
            auto p = hooks.screenPointOf ? hooks.screenPointOf(e.text) : std::nullopt;
            if (!p) { errors.push_back("click: no object \"" + e.text + "\" at frame " + std::to_string(frame)); break; }
            Input::QueueFingerDown(0, *p);
            Input::QueueFingerUp(0, *p);   // a tap: began now, ended next frame
            break;
        }
        case ScriptEvent::Kind::Key: Input::QueueKey(e.text); break;
        case ScriptEvent::Kind::Ad: if (hooks.deliverAdEvent) hooks.deliverAdEvent(e.text); break;
        // The hook can be empty: Program.cpp leaves it unset in a replay, where the answers are
        // handed over ahead. Calling an empty std::function would throw.
        case ScriptEvent::Kind::Dialog: if (hooks.answerDialog) hooks.answerDialog(e.text); break;
        // Only asks for this frame to be drawn; AfterFrame saves the picture under the line's file
        // name.
        case ScriptEvent::Kind::Screenshot: if (hooks.requestScreenshot) hooks.requestScreenshot(); break;
        // Step lines were used up in BeforeFrame, and dump and quit lines wait for AfterFrame.
        default: break;
    }
}

bool InputScript::AfterFrame(int frame, const ScriptHooks& hooks) {
    // Remembered instead of returned at once, so that dumps and screenshots listed after a quit
    // line of the same frame are still written.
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

// Moving the list out leaves it empty, so a message is handed over once even when this is called
// after every frame.
std::vector<std::string> InputScript::TakeErrors() { return std::move(errors); }
