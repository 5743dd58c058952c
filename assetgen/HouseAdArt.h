#pragma once
// HouseAdArt: the game's own adverts for the desktop, which has no ad
// network: they point the player at the shop's block styles.
//
//   Sprites:  WriteHouseAdSprites(writer, font)
//             house_banner         720 x 110 strip for the bottom of the screen
//             house_interstitial   600 x 900 full-screen card
//             house_video          600 x 900 card of the rewarded video; its lower
//                                  part is left plain for the countdown and progress bar
#include "FontOutline.h"
#include "SpriteWriter.h"

void WriteHouseAdSprites(SpriteWriter& writer, const FontOutline& font);
