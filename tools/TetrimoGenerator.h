#pragma once
// TetrimoGenerator: the authoring tool that turns clicked board cells into a
// new piece, in the scene "TetrimoGenerator" (the only scene whose cells keep
// their boxes, so the mouse can hit them).
//
// Selection (every frame)
//   a press of the primary button on a cell selects it (marked filled) or deselects it
//   GetClickedGridPiece()      the cell under the mouse; logs "nothing hitted" over no collider
// Buttons of the tool's canvas
//   OnGenerateButtonClick()    one copy of the seed block per selected cell, named in board
//                              order, centred on a new root with a covering collider, put at
//                              the generation spot; the selection stays
//   OnExportButtonClick()      writes the last generated piece as a template file into the
//                              data folder (TetrimoTemplateWriter), never into assets/
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class GameObject;
class GridPiece;
class Tetrimo;
class Text;

class TetrimoGenerator : public Component {
    COMPONENT(TetrimoGenerator)
public:
    static constexpr const char* kGeneratedName = "New Generated Tetrimo (RENAME)";

    std::vector<Ref<GridPiece>> clickedGridPieces;   // in the order they were selected
    Ref<GameObject> seedTetrimoPiece;                // setting: the block copied for each cell
    Ref<GameObject> generationSpot;                  // setting: where the new piece is put

    // Export settings (the author renames the file and retunes the weight afterwards).
    int exportWeight = 1;
    std::string exportFolder = "Tetrimos";           // under the data folder
    Ref<Text> statusText;                            // optional: tells the author what happened
    Ref<Tetrimo> lastGeneratedTetrimo;

    GridPiece* GetClickedGridPiece() const;
    void OnGenerateButtonClick();
    void OnExportButtonClick();

    void Describe(Fields& f) override;
    void Update() override;

private:
    bool IsSelected(const GridPiece* cell) const;
    void Tell(const std::string& message);
};
