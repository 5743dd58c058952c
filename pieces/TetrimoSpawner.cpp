#include "pieces/TetrimoSpawner.h"

#include <string>

#include "audio/SoundsManager.h"
#include "board/Grid.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawnPoint.h"

REGISTER_COMPONENT(TetrimoSpawner)

namespace {
const char* const kTemplateFolder = "Tetrimos";
constexpr int kHandSize = 3;
constexpr float kDimmedAlpha = 0.5f;   // a piece of the hand that fits nowhere

// The board asks the hand for its moves-left test through this, the pieces being above it.
const bool kTestsTheHand = (Grid::handTest = &TetrimoSpawner::NoPieceOfTheHandFits, true);

Tetrimo* LoadTemplate(const std::string& name) {
    GameObject* found = Resources::Load<GameObject>(std::string(kTemplateFolder) + "/" + name);
    return found ? found->GetComponent<Tetrimo>() : nullptr;
}
}  // namespace

void TetrimoSpawner::Describe(Fields& f) {
    f("scaleFactorOnSpawnPoint", scaleFactorOnSpawnPoint);
    f("weightRange", weightRange);
    f("spawnFirstWait", spawnFirstWait);
    f("spawnWaitDecrease", spawnWaitDecrease);
    f("spawnSlideTime", spawnSlideTime);
    f("spawnSlideInOffset", spawnSlideInOffset);
    f("gameOverDelay", gameOverDelay);
    f("spawnedTetrimos", spawnedTetrimos);
    f("tetrimoSpawnPoints", tetrimoSpawnPoints);
}

void TetrimoSpawner::Awake() {
    instance = this;
    spawnableTetrimos = GetSpawnableTetrimos();
    if (spawnableTetrimos.empty())
        FailSetting(std::string("no piece template (an object with a Tetrimo) under Resources/") + kTemplateFolder);
    std::vector<TetrimoSpawnPoint*> points = GetComponentsInChildren<TetrimoSpawnPoint>();
    if (points.empty()) FailSetting("no child with a TetrimoSpawnPoint to deal the hand to");
    tetrimoSpawnPoints.assign(points.begin(), points.end());
    spawnedTetrimos.assign(tetrimoSpawnPoints.size(), nullptr);
}

std::vector<Ref<Tetrimo>> TetrimoSpawner::GetSpawnableTetrimos() const {
    std::vector<Ref<Tetrimo>> templates;
    for (GameObject* t : Resources::LoadAll<GameObject>(kTemplateFolder))
        if (Tetrimo* tetrimo = t->GetComponent<Tetrimo>()) templates.push_back(tetrimo);
    return templates;
}

int TetrimoSpawner::GetWeightedRandom() {
    // The draw is over a fixed range, not over the weights' total: weights
    // adding up to less leave a remainder that is spread evenly below.
    int r = Random::Range(0, weightRange);
    for (size_t i = 0; i < spawnableTetrimos.size(); ++i) {
        if (r < spawnableTetrimos[i]->weight) return (int)i;
        r -= spawnableTetrimos[i]->weight;
    }
    return Random::Range(0, (int)spawnableTetrimos.size());
}

std::vector<Ref<Tetrimo>> TetrimoSpawner::GetRandomTetrimos(int lenght) {
    std::vector<Ref<Tetrimo>> drawn(lenght);
    int total = 0;
    for (auto& t : spawnableTetrimos) total += t->weight;
    Debug::Log(std::to_string(total) + "//-----------------------");
    for (auto& slot : drawn) slot = spawnableTetrimos[GetWeightedRandom()];
    return drawn;
}

void TetrimoSpawner::SpawnNewTetrimos(const std::vector<Ref<Tetrimo>>& tetrimoToSpawn, bool willBeAnimated) {
    spawns += 1;
    for (size_t i = 0; i < tetrimoSpawnPoints.size(); ++i) {
        Tetrimo* pieceTemplate = i < tetrimoToSpawn.size() ? tetrimoToSpawn[i].get() : nullptr;
        if (!pieceTemplate) continue;
        TetrimoSpawnPoint* point = tetrimoSpawnPoints[i];
        GameObject* copy = Instantiate(pieceTemplate->gameObject());
        copy->name = pieceTemplate->gameObject()->name;   // the saved game stores pieces by this name
        Tetrimo* piece = copy->GetComponent<Tetrimo>();
        piece->assignedSpawnPoint = point;
        Vector3 at = point->transform()->position();
        Transform* root = copy->transform();
        root->SetPosition(at);
        // An animated piece starts to the right of its point, at depth 0.
        if (willBeAnimated) root->SetPosition(root->position() - Vector3(-spawnSlideInOffset, 0, at.z));
        piece->originalSpawnPos = at;
        root->localScale = root->localScale * scaleFactorOnSpawnPoint;
        point->assignedTetrimo = piece;
        spawnedTetrimos[i] = piece;
    }
}

Routine TetrimoSpawner::DOTetrimoSpawnAnimation() {
    float waitTime = spawnFirstWait;
    for (size_t i = 0; i < spawnedTetrimos.size(); ++i) {
        float decreaseFactor = spawnWaitDecrease;
        waitTime -= decreaseFactor;
        co_await WaitForSeconds(waitTime);
        // Run by the spawner and not kept in the piece's own field: picking the
        // piece up does not stop it, the routine sees the drag and ends itself.
        if (Tetrimo* piece = spawnedTetrimos[i].get())
            StartCoroutine(piece->DOOnReturnToSpawnPointRoutine(spawnSlideTime, true));
    }
}

Routine TetrimoSpawner::TetrimoSpawnRoutine(bool saveState, bool playSpawnSound) {
    SpawnNewTetrimos(GetRandomTetrimos(kHandSize), true);
    if (saveState && saveGame) saveGame(*this);
    if (playSpawnSound && SoundsManager::instance) SoundsManager::instance->PlayTetrimoSpawn();
    co_await StartCoroutine(DOTetrimoSpawnAnimation());

    // The end-of-deal check: a fresh hand is never empty, so only the fit counts.
    // A deal that ends under the tutorial (the tutorial button pressed while it
    // slid in) never ends the game.
    bool over = Grid::instance->IsGameOver() && !Tetrimo::UnderTutorial();
    if (endOfDeal) endOfDeal(*this, over);
}

std::vector<std::string> TetrimoSpawner::SpawnableTetrimoNames() const {
    std::vector<std::string> names;
    for (auto& t : spawnableTetrimos)
        if (t) names.push_back(t->name());
    return names;
}

bool TetrimoSpawner::NoPieceOfTheHandFits(Grid& grid) {
    if (!instance) return true;
    Grid::OneHandTest once(grid);
    bool none = true;
    for (auto& slot : instance->spawnedTetrimos) {
        Tetrimo* piece = slot.get();
        if (!piece) continue;
        // Every piece is tested, so each one gets its transparency.
        bool fits = piece->CanFitInGrid();
        if (fits) none = false;
        for (auto& block : piece->tetrimoPieces) block->setAlpha(fits ? 1.0f : kDimmedAlpha);
    }
    return none;
}

bool TetrimoSpawner::HasToSpawnNewTetrimos() const {
    for (auto& slot : spawnedTetrimos)
        if (slot) return false;
    return true;
}

std::vector<Ref<Tetrimo>> TetrimoSpawner::GetCurrentSpawnedTetrimos() const { return spawnedTetrimos; }

void TetrimoSpawner::SetSpawnedTetrimosByConfiguration(const std::vector<std::string>& config) {
    std::vector<Ref<Tetrimo>> templates(config.size());
    for (auto& slot : spawnedTetrimos) {
        // A deal under way, its end-of-deal check and a game over it started are abandoned.
        StopAllCoroutines();
        if (slot) DestroyImmediate(slot->gameObject());
    }
    for (size_t i = 0; i < config.size(); ++i) templates[i] = LoadTemplate(config[i]);
    SpawnNewTetrimos(templates, false);
}

void TetrimoSpawner::Reset(bool spawnNewTetrimos) {
    spawns = 0;
    for (auto& slot : spawnedTetrimos)
        if (slot) DestroyImmediate(slot->gameObject());
    if (spawnNewTetrimos) StartCoroutine(TetrimoSpawnRoutine(false, false));
}
