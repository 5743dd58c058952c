#pragma once
// BackgroundArt: the full-screen pictures, sized to the 720 x 1280 portrait
// reference screen.
//
//   Sprites:  WriteBackgroundSprites(writer)   background, tutorial_shadow
#include "SpriteWriter.h"

void WriteBackgroundSprites(SpriteWriter& writer);
