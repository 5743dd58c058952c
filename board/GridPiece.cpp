#include "board/GridPiece.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/SpriteRenderer.h"

REGISTER_COMPONENT(GridPiece)

namespace {
// Every piece shape fills a cell with the same block sprite; the cell still
// stores which template filled it, for the saved game.
const char* const kPieceSprite = "Sprites/piece1";

// A cell reports itself a little larger than its box, so neighbouring cells
// overlap and a block between two cells still finds one.
constexpr float kHitSizeFactor = 1.25f;

// Shows or hides a layer, touching the renderer only when its state differs.
void ShowLayer(SpriteRenderer* layer, bool value) {
    if (layer && layer->enabled() != value) layer->SetEnabled(value);
}

// Looked up once, not by its path for every block a drop or a preview
// shows; it reads empty once the sprites are unloaded. Never destroyed, like
// the resources it points into.
Sprite* PieceSprite() {
    static Ref<Sprite>& loaded = *new Ref<Sprite>();
    if (!loaded) loaded = Resources::Load<Sprite>(kPieceSprite);
    return loaded.get();
}

void GivePieceSprite(SpriteRenderer* layer) {
    if (!layer) return;
    if (Sprite* sprite = PieceSprite()) layer->sprite = sprite;
}
}  // namespace

void GridPiece::Describe(Fields& f) {
    f("boxColl", boxColl);
    f("graphicWhenFilled", graphicWhenFilled);
    f("graphicWhenIlluminated", graphicWhenIlluminated);
    f("blockShader", blockShader);
    f("isFilled", isFilled);
    f("isTutorialFillable", isTutorialFillable);
    f("tetrimoPieceThatFillsMeName", tetrimoPieceThatFillsMeName);
}

void GridPiece::Awake() { boxColl = GetComponentInChildren<BoxCollider2D>(); }

void GridPiece::Start() {
    // The piece generator clicks on cells, so only its scene keeps their boxes.
    if (boxColl && SceneManager::GetActiveSceneName() != "TetrimoGenerator") boxColl->SetEnabled(false);
}

float GridPiece::GetWidth() const { return boxColl ? kHitSizeFactor * boxColl->bounds().size.x : 0.0f; }

float GridPiece::GetHeight() const { return boxColl ? kHitSizeFactor * boxColl->bounds().size.y : 0.0f; }

void GridPiece::SetFilled(bool value) {
    isFilled = value;
    if (!value) tetrimoPieceThatFillsMeName = "none";
    ShowLayer(graphicWhenFilled, value);
}

void GridPiece::DestroySelf() { Destroy(gameObject()); }

void GridPiece::SetTetrimoThatFillsMe(const Component* tetrimo) {
    if (tetrimo) tetrimoPieceThatFillsMeName = tetrimo->gameObject()->name;
    GivePieceSprite(graphicWhenFilled);
}

void GridPiece::fillShader(const Component*) { GivePieceSprite(blockShader); }

void GridPiece::SetShader(bool value) { ShowLayer(blockShader, value); }

void GridPiece::SetIlluminated(bool value) { ShowLayer(graphicWhenIlluminated, value); }

void GridPiece::SetTutorialFillable(bool value) { isTutorialFillable = value; }
