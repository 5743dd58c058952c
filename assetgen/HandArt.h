#pragma once
// HandArt: the tutorial's pointing hand. Its pivot is the fingertip, so the
// hand is placed exactly where the player should touch.
//
//   Sprites:  WriteHandSprite(writer)   hand_pointer
#include "SpriteWriter.h"

void WriteHandSprite(SpriteWriter& writer);
