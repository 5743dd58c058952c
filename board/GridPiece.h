#pragma once
// GridPiece: one cell of the board, drawn in three independent layers.
//
// Size
//   GetWidth() / GetHeight()        kHitSizeFactor (GridPiece.cpp) x the width / height of the cell's box (world units)
// Block layer (graphicWhenFilled)
//   SetFilled(value)                fills or empties the cell; emptying sets the name to "none"
//   SetTetrimoThatFillsMe(tetrimo)  stores the piece's (template's) name, block sprite = "piece1"
// Drop preview layer (blockShader)
//   SetShader(value)                shows or hides the preview
//   fillShader(tetrimo)             preview sprite = "piece1"
// Tutorial layer (graphicWhenIlluminated)
//   SetIlluminated(value)           shows or hides the tutorial highlight
//   SetTutorialFillable(value)      marks the cell as one the tutorial lets the player fill
// Lifetime
//   DestroySelf()                   destroys the cell object (the clear effects' copies)
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class BoxCollider2D;
class SpriteRenderer;

class GridPiece : public Component {
    COMPONENT(GridPiece)
public:
    Ref<BoxCollider2D> boxColl;                  // found on the cell or its children at creation
    Ref<SpriteRenderer> graphicWhenFilled;       // setting: the block layer
    Ref<SpriteRenderer> graphicWhenIlluminated;  // setting: the tutorial highlight
    Ref<SpriteRenderer> blockShader;             // setting: the drop preview
    bool isFilled = false;
    bool isTutorialFillable = false;
    std::string tetrimoPieceThatFillsMeName = "none";

    float GetWidth() const;
    float GetHeight() const;
    void SetFilled(bool value);
    void DestroySelf();

    // The piece (a Tetrimo, above the board) is known by its object's name only.
    void SetTetrimoThatFillsMe(const Component* tetrimo);
    void fillShader(const Component* tetrimo);
    void SetShader(bool value);
    void SetIlluminated(bool value);
    void SetTutorialFillable(bool value);

    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;
};
