#pragma once
// UiArt: the pieces screens are built from — buttons (white, to be tinted),
// the panel of popups and windows, the title ribbon, the score box, the
// overlay square and the splash loading bar.
//
//   Sprites:  WriteUiSprites(writer)
#include "SpriteWriter.h"

void WriteUiSprites(SpriteWriter& writer);
