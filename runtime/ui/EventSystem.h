#pragma once
// EventSystem: turns this frame's touches into UI pointer events.
//
//   EventSystem::Install() / Uninstall() / IsInstalled()   the engine module that runs it
//   EventSystem::ProcessInput()          what the module does each frame (tests may call it)
//   EventSystem::IsPointerOverGameObject(finger)   the finger is down over a UI raycast target
//   EventSystem::Reset()                 forgets fingers that are held (scene changes, tests)
//
// Every finger counts, the mouse being finger 0. A finger that begins over a
// graphic presses the first object up from it with a down (or click) handler;
// when it ends, that object gets the up event, and a click if the finger is
// still over the same click handler. A cancelled finger gets no click.
//
// The UI does not use up the touches: the game's own input sees every touch
// too, as a phone engine's does.
//
// When it runs: the engine's step 3 hook (after this frame's input is made
// at step 1 and before any Update at step 4), so a click handler's work is in
// place for the frame's Updates.
#include "runtime/core/Math.h"

class GameObject;

class EventSystem {
public:
    static void Install();
    static void Uninstall();
    static bool IsInstalled();
    static void ProcessInput();
    static bool IsPointerOverGameObject(int fingerId = 0);
    static GameObject* PressedObject(int fingerId);
    static void Reset();
};
