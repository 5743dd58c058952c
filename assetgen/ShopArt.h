#pragma once
// ShopArt: the shop's items, one block style each. An item is a rounded card
// in the style's rim colour holding a small piece of its blocks, so a player
// sees at a glance what the board would look like.
//
//   Sprites:  WriteShopSprites(writer)   shop_item_<style> for every style of the shop
#include "SpriteWriter.h"

void WriteShopSprites(SpriteWriter& writer);
