/*
 * Mouse presses on board cells build up a selection, GENERATE copies a seed block onto each
 * selected cell to form a piece, and EXPORT passes that piece to TetrimoTemplateWriter. Update
 * changes a cell's filled mark and clickedGridPieces together; OnGenerateButtonClick reads that
 * list and leaves its result in lastGeneratedTetrimo, which is what OnExportButtonClick saves.
 * Generating therefore has to come before exporting, and a selection changed afterwards reaches a
 * file only once GENERATE is pressed again.
 */
#include "tools/TetrimoGenerator.h"

#include <algorithm>

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Application.h"
#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/physics/Physics2D.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/render/Camera.h"
#include "tools/TetrimoTemplateWriter.h"
#include "runtime/ui/Text.h"

REGISTER_COMPONENT(TetrimoGenerator)

namespace {
// The depth the mouse point is taken at: in front of the camera, on the board's plane.
constexpr float kMouseDepth = 10;
}

void TetrimoGenerator::Describe(Fields& f) {
    f("clickedGridPieces", clickedGridPieces);
    f("seedTetrimoPiece", seedTetrimoPiece);
    f("generationSpot", generationSpot);
    f("exportWeight", exportWeight);
    f("exportFolder", exportFolder);
    f("statusText", statusText);
    f("lastGeneratedTetrimo", lastGeneratedTetrimo);
    f.Method("OnGenerateButtonClick", &TetrimoGenerator::OnGenerateButtonClick);
    f.Method("OnExportButtonClick", &TetrimoGenerator::OnExportButtonClick);
}

// The cell's own isFilled chooses the branch, not the list, so the mark and the list have to
// change together. A cell filled by other means and not in the list would just be unmarked by its
// first press, the erase finding nothing.
void TetrimoGenerator::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    GridPiece* cell = GetClickedGridPiece();
    if (!cell) return;
    if (cell->isFilled) {
        cell->SetFilled(false);
        clickedGridPieces.erase(std::remove_if(clickedGridPieces.begin(), clickedGridPieces.end(),
                                               [cell](const Ref<GridPiece>& c) { return c.get() == cell; }),
                                clickedGridPieces.end());
    } else {
        cell->SetFilled(true);
        clickedGridPieces.push_back(cell);
    }
}

GridPiece* TetrimoGenerator::GetClickedGridPiece() const {
    Vector3 mouse = Input::mousePosition();
    Vector3 world = Camera::main()->ScreenToWorldPoint({mouse.x, mouse.y, kMouseDepth});
    Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y});
    if (!hit) {
        Debug::Log("nothing hitted");
        return nullptr;
    }
    // The collider may belong to something other than a cell, so the GridPiece is searched for
    // from the object hit upwards. Update ignores the press when the result is null.
    return hit->GetComponentInParent<GridPiece>();
}

bool TetrimoGenerator::IsSelected(const GridPiece* cell) const {
    return std::any_of(clickedGridPieces.begin(), clickedGridPieces.end(),
                       [cell](const Ref<GridPiece>& c) { return c.get() == cell; });
}

void TetrimoGenerator::OnGenerateButtonClick() {
    if (clickedGridPieces.empty()) return;
    // Each new shape replaces the last one: stacked at the same spot, a
    // smaller new shape would hide under the bigger old one.
    if (lastGeneratedTetrimo) Destroy(lastGeneratedTetrimo->gameObject());

    GameObject* root = GameObject::Create(kGeneratedName);
    root->transform()->SetPosition(Vector3::zero());
    Tetrimo* piece = root->AddComponent<Tetrimo>();
    int counter = 0;
    // Walking the board's list instead of clickedGridPieces makes the names independent of click
    // order: if entries 9, 2 and 5 were clicked in that order, entry 2 becomes "0", entry 5 "1"
    // and entry 9 "2".
    for (auto& cell : Grid::instance->gridPieces) {
        if (!IsSelected(cell)) continue;
        GameObject* block = Instantiate(seedTetrimoPiece.get());
        // The seed is kept inactive in the scene so it is never drawn or hit
        // itself; its copies are blocks of the piece.
        if (!block->activeSelf()) block->SetActive(true);
        block->name = std::to_string(counter);
        block->transform()->SetPosition(cell->transform()->position());
        block->transform()->SetParent(root->transform(), true);
        ++counter;
    }
    // The blocks were attached after the Tetrimo was added, so its list is filled here. ToJson
    // goes through tetrimoPieces, and a block left out of it would be missing from the exported
    // file.
    std::vector<TetrimoPiece*> blocks = piece->GetChildTetrimoPieces();
    piece->tetrimoPieces.assign(blocks.begin(), blocks.end());
    piece->MoveTetrimoPiecesToCenter();
    piece->GenerateCollider();
    // Moved last, as a whole: the blocks are children of the root, so their local positions, which
    // the export writes, stay as centring left them.
    root->transform()->SetPosition(generationSpot->transform()->position());
    lastGeneratedTetrimo = piece;
    Tell("Generated " + std::to_string(counter) + (counter == 1 ? " block" : " blocks") + ": press EXPORT to save it");
}

void TetrimoGenerator::OnExportButtonClick() {
    if (!lastGeneratedTetrimo) {
        Tell("Nothing to export: select cells and press GENERATE first");
        return;
    }
    std::string folder = Application::persistentDataPath();
    // Without a data path the folder is relative to the working directory: the default
    // exportFolder then gives "./Tetrimos".
    folder = (folder.empty() ? std::string(".") : folder) + "/" + exportFolder;
    std::string error;
    std::string file = TetrimoTemplateWriter::WriteNew(*lastGeneratedTetrimo, exportWeight, folder, error);
    if (file.empty()) {
        Debug::LogError("TetrimoGenerator: " + error);
        Tell("Not exported: " + error);
        return;
    }
    Debug::Log("TetrimoGenerator: exported " + file);
    Tell("Exported " + file);
}

void TetrimoGenerator::Tell(const std::string& message) {
    if (statusText) statusText->text = message;
}
