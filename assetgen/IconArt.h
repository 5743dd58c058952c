#pragma once
// IconArt: the 128-pixel button icons. They are white with a soft shadow so
// they read on any tinted button and can be tinted themselves; the gem and
// crown that stand for points and the best score keep their own colours.
//
//   Drawing:  DrawCrown(painter, centre, scale)   also used by the new-best badge
//   Sprites:  WriteIconSprites(writer, font)
#include "FontOutline.h"
#include "Painter.h"
#include "SpriteWriter.h"

void DrawCrown(Painter& painter, Vec2 centre, float scale);
void WriteIconSprites(SpriteWriter& writer, const FontOutline& font);
