#pragma once
// ShopHandler: the item shop.
//
// NOT BUILT YET: a stand-in so the shop buttons can be wired to it; the shop
// issue replaces it with the scrolling strip of items.
//   Activate()     opens the shop (one debug line here: "ShopHandler.Activate")
//   Deactivate()   closes it (one debug line here: "ShopHandler.Deactivate")
#include "core/Component.h"
#include "core/Ref.h"

class ShopHandler : public Component {
    COMPONENT(ShopHandler)
public:
    static inline Ref<ShopHandler> instance;

    void Activate();
    void Deactivate();

    void Describe(Fields& f) override;
    void Awake() override;
};
