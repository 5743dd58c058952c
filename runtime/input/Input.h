#pragma once
// Input: this frame's touches, the primary mouse button and keys.
//
//   touchCount() / GetTouch(i) / touches()   fingers in the order they came down
//   GetMouseButtonDown(0) / GetMouseButton(0) / GetMouseButtonUp(0) / mousePosition()
//   GetKeyDown(name)                         SDL key names, lower case ("escape", "space", "a")
//
// Positions are pixels from the bottom-left corner of the screen. The mouse
// is finger 0: a press begins it, motion while held moves it, a still held
// button is stationary, the release ends it. Real touch fingers get ids from 1.
// A finger that goes down and up within one frame still shows as began in
// that frame and ended in the next, so no press is lost.
//
//   multiTouchEnabled / SetMultiTouchEnabled(on)   off: while one finger is down,
//                                   any other that comes down is ignored for its
//                                   whole press (on by default)
//
// Backends (the SDL window, the input script) queue raw events between
// frames; the frame loop turns them into this frame's state at step 1. A
// queue listener hears each raw event as it is queued, whoever queued it.
//
// A screen of the platform's own drawn over the game (the desktop
// leaderboard) captures the input: while captured, this frame's touches and
// keys go to it alone, and the UI and the game see no touch, no mouse and no key.
//   SetCaptured(on) / IsCaptured()
//   capturedTouches() / CapturedKeyDown(name)
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Math.h"

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One raw event as a backend queued it, for a session recording.
struct QueuedInput {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, Key };
    Kind kind = Kind::FingerDown;
    int fingerId = 0;
    Vector2 position;
    std::string key;
};

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool GetKeyDown(const std::string& name);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // Backends.
    static void QueueFingerDown(int fingerId, Vector2 pixels);
    static void QueueFingerMove(int fingerId, Vector2 pixels);
    static void QueueFingerUp(int fingerId, Vector2 pixels);
    static void QueueFingerCancel(int fingerId);
    static void QueueKey(const std::string& name);
    static bool IsFingerDown(int fingerId);
    // Hears every event queued from here on (a session recording); empty: none.
    static void SetQueueListener(std::function<void(const QueuedInput&)> listener);

    static void SetCaptured(bool on);
    static bool IsCaptured();
    static const std::vector<Touch>& capturedTouches();
    static bool CapturedKeyDown(const std::string& name);
    // Something covering the whole screen (a full-screen advert) keeps a
    // finger's touches of this frame from everything after it; finger 0 also
    // takes the mouse button with it. Call at step 1, after BeginFrame.
    static void DropTouchesOf(int fingerId);
    static void DropKey(const std::string& name);   // the same for a key pressed this frame

    // Frame loop, step 1.
    static void BeginFrame();
    static void Reset();
};
