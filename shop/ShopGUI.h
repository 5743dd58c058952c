#pragma once
// ShopGUI: the shop screen.
//
// NOT BUILT YET: a stand-in so the screen manager can name it; the shop issue
// replaces it with the screen's labels and buttons.
#include "core/Component.h"
#include "core/Ref.h"

class ShopGUI : public Component {
    COMPONENT(ShopGUI)
public:
    static inline Ref<ShopGUI> instance;

    void Awake() override;
};
