/*
 * Publishes itself so that the shop handler can move its transform.
 */
#include "shop/ShopItemContainer.h"

REGISTER_COMPONENT(ShopItemContainer)

void ShopItemContainer::Awake() { instance = this; }
