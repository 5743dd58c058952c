#pragma once
// InputHandler: turns the touches of one finger into picks, drags and drops.
//
// Touches (every frame, in the order the platform lists them)
//   began      OnMouseButtonDown; the finger is tracked if the press found a piece; a
//              finger that goes down on a UI element taking touches (a popup's or a
//              menu's overlay, a window, a button) belongs to the UI and is ignored
//   moved      OnDrag while the tracked finger holds a piece
//   ended, cancelled   OnMouseButtonUp for the tracked finger, then no finger is tracked
// Operations
//   OnMouseButtonDown(touchPos)   picks the piece under a screen point (pixels, z 0)
//   GetClickedTetrimo(touchPos)   the piece under a screen point, or the piece of the touched spawn point
//   OnDrag()                      the held piece follows the finger (its motion keeps the preview)
//   OnMouseButtonUp()             places the held piece and runs the end of the move, or sends it back
//                                 (a glide of kRefusedGlideSeconds, InputHandler.cpp)
//   Setok()                       frame routine: picking allowed again after kPickAgainSeconds (InputHandler.cpp)
//
// Routines started here (the tutorial's advance, the game over, a deal,
// Setok) run on the handler; the piece's own motions run on the piece.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "pieces/Tetrimo.h"
#include "runtime/core/Ref.h"


class InputHandler : public Component {
    COMPONENT(InputHandler)
public:
    bool ok = true;                       // picking is allowed
    static inline int& touch_Id = Tetrimo::followedFinger;   // finger id of the tracked touch, -1 for none
    static inline Ref<InputHandler> instance;

    void OnMouseButtonDown(Vector3 touchPos);
    Tetrimo* GetClickedTetrimo(Vector3 touchPos);
    void OnDrag();
    void OnMouseButtonUp();
    Routine Setok();

    void Describe(Fields& f) override;
    void Awake() override;
    void Update() override;

private:
    static bool BeginsOnAScreen(Vector2 screenPoint);
    void EndOfMove();
    void RefuseDrop();

    bool isDragging = false;
    Ref<Tetrimo> tetrimoToMove;           // not cleared on release: a placed piece reads empty
};
