#pragma once
// UiArt: the pieces screens are built from — buttons (white, to be tinted),
// the panel of popups and windows, the title ribbon, the score box, the
// overlay square and the splash loading bar.
//
//   Sprites:  WriteUiSprites(writer)
#include <vector>

#include "Painter.h"
#include "SpriteWriter.h"

// The popup banner: a front band over two notched tails, the right tail the
// left one mirrored across a sprite of the given width.
struct Ribbon {
    Ribbon(std::vector<Vec2> leftTail, float width, Rect band, float radius);
    float operator()(Vec2 p) const;   // the whole outline
    std::vector<Vec2> leftTail, rightTail, leftFold, rightFold;
    Rect band;
    float radius;
};
void DrawRibbonTails(Painter& painter, const Ribbon& ribbon, Color front);

void WriteUiSprites(SpriteWriter& writer);
