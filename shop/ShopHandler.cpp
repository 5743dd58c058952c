#include "shop/ShopHandler.h"

#include "core/Fields.h"
#include "core/Log.h"

REGISTER_COMPONENT(ShopHandler)

void ShopHandler::Describe(Fields& f) {
    f.Method("Activate", &ShopHandler::Activate);
    f.Method("Deactivate", &ShopHandler::Deactivate);
}

void ShopHandler::Awake() { instance = this; }

void ShopHandler::Activate() { Debug::Log("ShopHandler.Activate"); }
void ShopHandler::Deactivate() { Debug::Log("ShopHandler.Deactivate"); }
