#pragma once
// HowToPlayArt: the three pictures of the how-to-play screen, each a small
// board of 5 x 5 cells: a piece dragged up onto it, a full row bursting, and a
// board with no room left for the piece below it.
//
//   Sprites:  WriteHowToPlaySprites(writer)   howto_drag, howto_clear, howto_gameover
#include "SpriteWriter.h"

void WriteHowToPlaySprites(SpriteWriter& writer);
