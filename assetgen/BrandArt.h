#pragma once
// BrandArt: the game's name and emblem, and the new-best badge.
// The title is spelt in little bevelled blocks, the same blocks the board uses.
//
//   Sprites:  WriteBrandSprites(writer, font)   title_logo, splash_logo, badge_highscore
#include "FontOutline.h"
#include "SpriteWriter.h"

void WriteBrandSprites(SpriteWriter& writer, const FontOutline& font);
