#include "shop/ShopGUI.h"

REGISTER_COMPONENT(ShopGUI)

void ShopGUI::Awake() { instance = this; }
