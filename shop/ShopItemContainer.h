#pragma once
// ShopItemContainer: the parent of every shop item. Its first child is the
// default item, its position is where the strip starts, and scrolling moves it.
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class ShopItemContainer : public Component {
    COMPONENT(ShopItemContainer)
public:
    static inline Ref<ShopItemContainer> instance;

    void Awake() override;
};
