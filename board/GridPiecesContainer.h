#pragma once
// GridPiecesContainer: the object under which all board cells hang.
//   GetCenterPosition()   mean local position of the board's cells
//   MoveToCenter()        shifts the container so the board's middle lands on its origin
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"

class GridPiecesContainer : public Component {
    COMPONENT(GridPiecesContainer)
public:
    Vector3 GetCenterPosition() const;
    void MoveToCenter();
};
