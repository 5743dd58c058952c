/*
 * Raw finger and key events collect in one static state between frames, and BeginFrame turns them
 * into the touches, mouse flags and keys that the getters read until the next BeginFrame. A lifted
 * finger keeps its entry until a frame has reported the end of its press. The mouse flags are
 * derived from finger 0's touch, so whatever removes touches afterwards has to clear them too.
 * Capture is applied last and moves the finished result to a second set of lists.
 */
#include "runtime/input/Input.h"

#include <algorithm>
#include <map>

namespace {
struct Finger {
    Vector2 position;
    Vector2 reportedPosition;   // where the last frame saw it
    bool reported = false;      // has shown as began already
    bool up = false;            // lifted, to show as ended
    bool canceled = false;
    bool ignored = false;       // came down beside another finger while multi-touch was off
    // Rises with each press. The map sorts by id, so this is what gives touches in the order the
    // fingers came down.
    int order = 0;
};

struct InputState {
    std::map<int, Finger> fingers;
    int nextOrder = 0;
    std::vector<Touch> touches;
    // Two lists, so a key queued in the middle of a frame waits for the next BeginFrame.
    std::vector<std::string> queuedKeys, keysThisFrame;
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    Vector2 mousePosition;
    bool captured = false;
    std::vector<Touch> capturedTouches;
    std::vector<std::string> capturedKeys;
    bool multiTouch = true;
};

InputState& S() {
    static InputState s;
    return s;
}

// Kept outside InputState, so Reset leaves the listener in place.
std::function<void(const QueuedInput&)>& Listener() {
    static std::function<void(const QueuedInput&)> listener;
    return listener;
}

// The Queue methods call this before their own checks, so the listener also hears events they then
// ignore, such as a move of a finger that is not down.
void Tell(QueuedInput::Kind kind, int id, Vector2 px, const std::string& key = {}) {
    if (Listener()) Listener()({kind, id, px, key});
}
}

void Input::SetQueueListener(std::function<void(const QueuedInput&)> listener) { Listener() = std::move(listener); }

int Input::touchCount() { return (int)S().touches.size(); }
// Throws std::out_of_range for an index outside 0 to touchCount() - 1.
Touch Input::GetTouch(int index) { return S().touches.at(index); }
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetMouseButtonDown(int b) { return b == 0 && S().mouseDown; }
bool Input::GetMouseButton(int b) { return b == 0 && S().mouseHeld; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().mouseUp; }
Vector3 Input::mousePosition() { return {S().mousePosition.x, S().mousePosition.y, 0}; }

namespace {
bool Holds(const std::vector<std::string>& keys, const std::string& name) {
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

// Everything of this frame moves to the capturing screen.
void HandToCapture(InputState& s) {
    // A moved-from vector has unspecified contents, so the clear is what guarantees the game sees
    // none. mousePosition is left as it was.
    s.capturedTouches = std::move(s.touches);
    s.touches.clear();
    s.capturedKeys = std::move(s.keysThisFrame);
    s.keysThisFrame.clear();
    s.mouseDown = s.mouseHeld = s.mouseUp = false;
}
}  // namespace

bool Input::GetKeyDown(const std::string& name) { return Holds(S().keysThisFrame, name); }

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }

// Takes effect at the next BeginFrame; touches already handed out this frame stay where they are.
void Input::SetCaptured(bool on) { S().captured = on; }
bool Input::IsCaptured() { return S().captured; }
const std::vector<Touch>& Input::capturedTouches() { return S().capturedTouches; }
bool Input::CapturedKeyDown(const std::string& name) { return Holds(S().capturedKeys, name); }

void Input::QueueFingerDown(int id, Vector2 px) {
    Tell(QueuedInput::Kind::FingerDown, id, px);
    auto& f = S().fingers;
    auto it = f.find(id);
    // A repeated down for a held finger only moves it, so no second Began is reported.
    if (it != f.end() && !it->second.up) { it->second.position = px; return; }   // already down
    if (it != f.end()) f.erase(it);   // lifted and pressed again before a frame saw the lift: keep both
    Finger fresh;
    fresh.position = fresh.reportedPosition = px;
    fresh.order = S().nextOrder++;
    f[id] = fresh;
}

// Only the latest position is kept, so several moves merge: from a reported x of 10, moves to 12
// and 17 give one delta of 7.
void Input::QueueFingerMove(int id, Vector2 px) {
    Tell(QueuedInput::Kind::FingerMove, id, px);
    auto it = S().fingers.find(id);
    if (it != S().fingers.end() && !it->second.up) it->second.position = px;
}

void Input::QueueFingerUp(int id, Vector2 px) {
    Tell(QueuedInput::Kind::FingerUp, id, px);
    auto it = S().fingers.find(id);
    if (it == S().fingers.end() || it->second.up) return;
    it->second.position = px;
    it->second.up = true;
}

// Carries no position, so the finger ends where it last was. A lift not yet reported as ended
// turns into a cancel.
void Input::QueueFingerCancel(int id) {
    Tell(QueuedInput::Kind::FingerCancel, id, {});
    auto it = S().fingers.find(id);
    if (it == S().fingers.end()) return;
    it->second.up = true;
    it->second.canceled = true;
}

void Input::QueueKey(const std::string& name) {
    Tell(QueuedInput::Kind::Key, 0, {}, name);
    S().queuedKeys.push_back(name);
}

// Reads the raw finger state, so it already reflects events queued since BeginFrame and ignores
// capture and dropped touches.
bool Input::IsFingerDown(int id) {
    auto it = S().fingers.find(id);
    return it != S().fingers.end() && !it->second.up;
}

void Input::BeginFrame() {
    auto& s = S();
    s.touches.clear();
    s.keysThisFrame = std::move(s.queuedKeys);
    s.queuedKeys.clear();
    std::vector<std::pair<int, int>> byOrder;   // (order, id)
    for (auto& [id, f] : s.fingers) byOrder.push_back({f.order, id});
    std::sort(byOrder.begin(), byOrder.end());
    std::vector<int> finished;
    bool oneDown = false;   // a finger already reported (multi-touch off lets no other begin)
    for (auto& [order, id] : byOrder) {
        Finger& f = s.fingers[id];
        // With multi-touch off, fingers 1 and 2 pressed in that order leave 2 ignored, and it
        // stays so after 1 lifts. A finger already reported when the setting is switched off
        // carries on.
        if (!s.multiTouch && !f.reported && !f.ignored && oneDown) f.ignored = true;
        if (f.ignored) {
            if (f.up) finished.push_back(id);
            continue;
        }
        oneDown = true;
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        t.deltaPosition = f.position - f.reportedPosition;
        // Tested before the lift: a finger pressed and lifted between two frames begins here, is
        // not put in finished, and so ends in the next frame.
        if (!f.reported) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = {};
            f.reported = true;
        } else if (f.up) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            finished.push_back(id);
        } else {
            t.phase = (t.deltaPosition == Vector2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        // Must follow the delta above, which is measured from the previous frame's position.
        f.reportedPosition = f.position;
        s.touches.push_back(t);
    }
    for (int id : finished) s.fingers.erase(id);

    s.mouseDown = s.mouseUp = false;
    for (auto& t : s.touches) {
        if (t.fingerId != 0) continue;
        s.mousePosition = t.position;
        s.mouseDown = t.phase == TouchPhase::Began;
        s.mouseUp = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }
    // mouseDown covers a press already lifted again: that frame reads down and held, the next
    // reads up and not held.
    s.mouseHeld = IsFingerDown(0) || s.mouseDown;
    if (s.mouseUp) s.mouseHeld = false;
    s.capturedTouches.clear();
    s.capturedKeys.clear();
    // Comes after the mouse flags are worked out, since it clears them along with the touches.
    if (s.captured) HandToCapture(s);
}

// Only this frame's results go. The finger itself stays tracked and shows up again at the next
// BeginFrame, so a cover must call this every frame.
void Input::DropTouchesOf(int fingerId) {
    auto& t = S().touches;
    t.erase(std::remove_if(t.begin(), t.end(), [fingerId](const Touch& x) { return x.fingerId == fingerId; }), t.end());
    if (fingerId == 0) S().mouseDown = S().mouseHeld = S().mouseUp = false;
}

void Input::DropKey(const std::string& name) {
    auto& k = S().keysThisFrame;
    k.erase(std::remove(k.begin(), k.end(), name), k.end());
}

// Also forgets held fingers and queued keys, ends capture and turns multi-touch back on.
void Input::Reset() { S() = InputState(); }
