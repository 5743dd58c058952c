#include "shop/ShopItem.h"

#include <algorithm>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/render/SpriteRenderer.h"
#include "shop/ShopHandler.h"

REGISTER_COMPONENT(ShopItem)

void ShopItem::Describe(Fields& f) {
    f("price", price);
    f("unlockedByDefault", unlockedByDefault);
    f("unlocked", unlocked);
}

void ShopItem::Awake() {
    sprite = GetComponent<SpriteRenderer>();
    originalScale = transform()->localScale;
}

// Items are authored in the colour of a locked item. One bought in an earlier
// run turns white here as it did when it was bought, so a restart does not
// make it look locked again; default items keep their authored colour.
void ShopItem::Start() {
    auto bought = ShopHandler::GetBoughtItemsNames();
    bool wasBought = std::find(bought.begin(), bought.end(), name()) != bought.end();
    unlocked = wasBought || unlockedByDefault;
    if (wasBought && sprite) sprite->color = Color::white();
}

void ShopItem::Buy() {
    unlocked = true;
    if (sprite) sprite->color = Color::white();
    ShopHandler::instance->UnlockShopItem(this);
}
