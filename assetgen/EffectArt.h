#pragma once
// EffectArt: what flies up when lines are cleared — the candy shard of the
// burst, the "+10" to "+80" score popups, the praise words — and the
// tutorial's "Well done!".
//
//   Sprites:  WriteEffectSprites(writer, font)
#include "FontOutline.h"
#include "SpriteWriter.h"

void WriteEffectSprites(SpriteWriter& writer, const FontOutline& font);
