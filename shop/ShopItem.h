#pragma once
// ShopItem: one item of the shop's strip, a sprite in the world. Its object's
// name is its identity: the shop screen shows it and the preferences store it.
//   price              special points it costs (setting)
//   unlockedByDefault  usable without buying (setting)
//   sprite             the sprite renderer on the same object, found when created
//   originalScale      the local scale it was authored with, taken when created
//   unlocked           the player may use it: bought ("BOUGHTITEMS") or unlocked by default
//   Start              works out unlocked; a bought item is shown white, as after Buy
//   Buy()              unlocked, the sprite white, the shop handler records it and takes the price
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class SpriteRenderer;

class ShopItem : public Component {
    COMPONENT(ShopItem)
public:
    int price = 0;
    bool unlockedByDefault = false;
    Ref<SpriteRenderer> sprite;
    Vector3 originalScale;
    bool unlocked = false;

    void Buy();

    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;
};
