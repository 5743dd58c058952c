#pragma once
// BlockArt: the board's look. Blocks are drawn slightly smaller than their
// 100-pixel cell with a four-facet bevel, so neighbouring blocks read as
// separate pieces even when they share a colour.
//
//   Drawing:  DrawBlock(painter, rect, colour)   one bevelled block anywhere, any size
//   Sprites:  WriteBlockSprites(writer)          blocks, cells, highlight, preview,
//                                                spawn slot, board frame
#include "Color.h"
#include "Geometry.h"
#include "Painter.h"
#include "SpriteWriter.h"

void DrawBlock(Painter& painter, const Rect& r, Color base);
void WriteBlockSprites(SpriteWriter& writer);
