/*
 * Sets up the board scene for the tests and offers shortcuts for bringing it into a wanted state.
 * SetUp prepares preferences, assets folder, random seed, camera and score keeper before it loads
 * the scene, because the board reads its continue state from the preferences when it is made. The
 * helpers work through the Grid, TetrimoSpawner and ScoreHandler instances, so they are usable
 * only after SetUp.
 */
#include "BoardScene.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Random.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"

void BoardScene::SetUp() {
    RuntimeFixture::SetUp();
    PlayerPrefs::Open(":memory:");
    PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);   // a returning player: no tutorial boards
    Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
    Random::InitState(7);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->localPosition = {0, 0, -10};
    camera->AddComponent<Camera>()->orthographicSize = 6.4f;
    GameObject::Create("Scores")->AddComponent<ScoreHandler>();
    SceneLoader::LoadSceneFile(std::string(BLOCKPUZZLE_TEST_DATA) + "/../../docs/board-scene-fragment.json");
}

void BoardScene::TearDown() {
    RuntimeFixture::TearDown();
    PlayerPrefs::Close();
}

int BoardScene::score() const { return ScoreHandler::instance->score; }

// Null when there is no such template or it carries no Tetrimo; Deal hands that null on to the
// spawner unchecked.
Tetrimo* BoardScene::Template(const std::string& name) {
    GameObject* found = Resources::Load<GameObject>("Tetrimos/" + name);
    return found ? found->GetComponent<Tetrimo>() : nullptr;
}

std::vector<Tetrimo*> BoardScene::Deal(const std::vector<std::string>& names) {
    std::vector<Ref<Tetrimo>> templates;
    for (auto& n : names) templates.push_back(Template(n));
    spawner().SpawnNewTetrimos(templates, false);
    std::vector<Tetrimo*> hand;
    // One entry per spawner slot, in slot order, and not one per name given.
    for (auto& slot : spawner().spawnedTetrimos) hand.push_back(slot.get());
    return hand;
}

// Only fills: a cell listed in keepEmpty keeps the state it had and is not emptied.
void BoardScene::FillAllBut(const std::vector<int>& keepEmpty) {
    for (int i = 0; i < (int)grid().gridPieces.size(); ++i)
        if (std::find(keepEmpty.begin(), keepEmpty.end(), i) == keepEmpty.end()) grid().gridPieces[i]->SetFilled(true);
}

void BoardScene::FillRow(int r) {
    for (int c = 0; c < grid().columnsCount; ++c) cell(r, c).SetFilled(true);
}

void BoardScene::FillColumn(int c) {
    for (int r = 0; r < grid().rowsCount; ++r) cell(r, c).SetFilled(true);
}

void BoardScene::PutBlock0At(Tetrimo* piece, Vector3 world) {
    Transform* root = piece->transform();
    // The scale comes first, since it changes how far block 0 lies from the root. With the root at
    // x = 1 and block 0 at 1.6 the offset is -0.6, so for a target of 3 the root goes to 2.4.
    root->localScale = piece->originalScale;
    Vector3 offset = root->position() - piece->tetrimoPieces[0]->transform()->position();
    root->SetPosition(world + offset);
}
