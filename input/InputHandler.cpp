#include "input/InputHandler.h"

#include "audio/SoundsManager.h"
#include "board/Grid.h"
#include "runtime/core/Fields.h"
#include "runtime/core/Log.h"
#include "game/ContinueAfterVideo.h"
#include "game/EndOfTurn.h"
#include "shop/ShopHandler.h"
#include "game/GameStateSerializer.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/physics/Physics2D.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/render/Camera.h"
#include "tutorial/TutorialManager.h"
#include "runtime/ui/GraphicRaycaster.h"

REGISTER_COMPONENT(InputHandler)

namespace {
// A granted continue lets the player pick again through this, the handler being above the game.
const bool kAllowsPicking = (ContinueAfterVideo::allowPicking = [] {
    if (InputHandler::instance) InputHandler::instance->ok = true;
}, true);

// The shop turns the board's input off while it scrolls through this, the handler being above it.
const bool kServesTheShop = (ShopHandler::boardInput = [](bool on) { InputHandler::instance->SetEnabled(on); }, true);

constexpr float kRefusedGlideSeconds = 0.2f;   // a refused piece's glide back to its spawn point
constexpr float kPickAgainSeconds = 0.2f;      // no new pick until the refused piece is home
}  // namespace

void InputHandler::Describe(Fields& f) { f("ok", ok); }

void InputHandler::Awake() {
    Debug::Log("InputHandler ready");
    instance = this;
    // A finger tracked by the handler of a scene that has gone is no finger of this one.
    touch_Id = -1;
}

void InputHandler::Update() {
    int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        Touch touch = Input::GetTouch(i);
        bool tracked = touch_Id != -1 && touch_Id == touch.fingerId;
        switch (touch.phase) {
            case TouchPhase::Began:
                if (BeginsOnAScreen(touch.position)) break;
                OnMouseButtonDown(Vector3(touch.position.x, touch.position.y, 0));
                if (touch_Id == -1 && tetrimoToMove) {
                    touch_Id = touch.fingerId;
                    if (isDragging) OnDrag();
                }
                break;
            case TouchPhase::Moved:
                if (tracked && isDragging) OnDrag();
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (tracked) {
                    OnMouseButtonUp();
                    touch_Id = -1;
                }
                break;
        }
    }
}

// The UI hands every touch on to the game as well, so the handler itself
// leaves alone a finger that goes down on anything of the UI that takes
// touches: a popup's or a menu's overlay, a window, a button. Its later moves
// and its release are not tracked, so the board never sees that finger.
bool InputHandler::BeginsOnAScreen(Vector2 screenPoint) { return GraphicRaycaster::Raycast(screenPoint) != nullptr; }

void InputHandler::OnMouseButtonDown(Vector3 touchPos) {
    if (!ok || isDragging) return;
    if (TavrinGameManager::instance->gameState == TavrinGameManager::GameState::gameover)
        return;
    tetrimoToMove = GetClickedTetrimo(touchPos);
    if (!tetrimoToMove) {
        isDragging = false;
        return;
    }
    ok = true;
    if (TutorialManager::IsShowing()) {
        TutorialManager* tutorial = TutorialManager::instance;
        if (tetrimoToMove->assignedSpawnPoint.get() != tutorial->currentShownTutorialStep.clickableSpawnPoint.get()) {
            isDragging = false;
            return;
        }
        if (tutorial->tutorialhand) tutorial->tutorialhand->StopMoveAndHide();
    }
    isDragging = true;
}

Tetrimo* InputHandler::GetClickedTetrimo(Vector3 touchPos) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    Vector3 world = camera->ScreenToWorldPoint(Vector3(touchPos.x, touchPos.y, 10));
    Collider2D* hit = Physics2D::OverlapPoint(Vector2(world.x, world.y));
    if (!hit) return nullptr;
    Tetrimo* piece = hit->GetComponentInParent<Tetrimo>();
    if (piece) return piece;
    if (auto* spawnPoint = hit->GetComponent<TetrimoSpawnPoint>()) {
        Debug::Log("Spawn point hit");
        return spawnPoint->assignedTetrimo.get();
    }
    return nullptr;
}

void InputHandler::OnDrag() {
    Tetrimo* piece = tetrimoToMove;
    if (!piece) return;
    piece->OnDrag();   // the drag motion also keeps the drop preview
}

void InputHandler::OnMouseButtonUp() {
    Tetrimo* piece = tetrimoToMove;
    // A held piece can vanish under the finger (a restored hand replaces it).
    if (isDragging && piece) {
        if (piece->CanBeReleasedOverGrid()) EndOfMove();
        else RefuseDrop();
    }
    isDragging = false;
    Grid::instance->refreshShaders();
}

void InputHandler::EndOfMove() {
    Grid* grid = Grid::instance;
    TetrimoSpawner* spawner = TetrimoSpawner::instance;
    bool tutorial = TutorialManager::IsShowing();
    if (tutorial) StartCoroutine(TutorialManager::instance->OnTetrimoReleasedOverGrid());
    SoundsManager::instance->PlayTetrimoPlacement();
    tetrimoToMove->PlaceOverGrid();
    grid->CleanCompletedRowsAndColumns();

    // The end-of-move check: IsGameOver always runs first, because it also dims the pieces.
    bool over = grid->IsGameOver() && !spawner->HasToSpawnNewTetrimos() && !TutorialManager::IsShowing();
    EndOfTurn::Decide(*this, over, 0);

    if (!TutorialManager::IsShowing()) {
        GameStateSerializer::SaveCurrentState(grid, spawner, ScoreHandler::instance);
        if (spawner->HasToSpawnNewTetrimos()) StartCoroutine(spawner->TetrimoSpawnRoutine(true, true));
    }
    ok = true;
}

void InputHandler::RefuseDrop() {
    Tetrimo* piece = tetrimoToMove;
    SoundsManager::instance->PlayMoveFailed();
    piece->StopDrag();
    StartCoroutine(Setok());
    piece->ReturnToSpawnPoint(kRefusedGlideSeconds);
}

Routine InputHandler::Setok() {
    co_await WaitForSeconds(kPickAgainSeconds);
    ok = true;
}
