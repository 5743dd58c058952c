/*
 * Copies the selected item and the player's points into the screen's texts and buttons by polling
 * both each frame, so a purchase shows up without any notification. Clicks are passed on to the
 * item or the shop handler. The shop handler and the score keeper must exist before the first
 * Update.
 */
#include "shop/ShopGUI.h"

#include <string>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "score/ScoreHandler.h"
#include "shop/ShopHandler.h"
#include "shop/ShopItem.h"
#include "runtime/ui/Text.h"

REGISTER_COMPONENT(ShopGUI)

namespace {
void Show(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
void SetText(Text* t, const std::string& s) {
    if (t) t->text = s;
}
// Null while nothing is selected, so callers check it or hand it to SetShopItemToUse, which
// ignores null.
ShopItem* Selected() { return ShopHandler::instance->selectedItem.get(); }
}

void ShopGUI::Describe(Fields& f) {
    f("selectedItemText", selectedItemText);
    f("selectedItemPriceText", selectedItemPriceText);
    f("specialPointsText", specialPointsText);
    f("unlockButton", unlockButton);
    f("playButton", playButton);
    f("bottomSpecialPointImage", bottomSpecialPointImage);
    f.Method("onUnlockButtonClick", &ShopGUI::onUnlockButtonClick);
    f.Method("onPlayButtonClick", &ShopGUI::onPlayButtonClick);
    f.Method("OnBackButtonClick", &ShopGUI::OnBackButtonClick);
}

void ShopGUI::Awake() { instance = this; }

void ShopGUI::Start() {
    Show(unlockButton, false);
    Show(playButton, false);
}

void ShopGUI::Update() {
    SetText(specialPointsText, std::to_string(ScoreHandler::instance->specialPoints));
    ShopItem* item = Selected();
    if (!item) return;
    SetText(selectedItemText, item->name());
    SetText(selectedItemPriceText, std::to_string(item->price));
    bool locked = !item->unlocked;
    if (selectedItemPriceText) Show(selectedItemPriceText->gameObject(), locked);
    Show(bottomSpecialPointImage, locked);
    Show(unlockButton, locked);
    Show(playButton, !locked);
}

void ShopGUI::onUnlockButtonClick() {
    ShopItem* item = Selected();
    if (!item) return;
    // Holding exactly the price is enough.
    if (ScoreHandler::instance->specialPoints >= item->price) item->Buy();
}

void ShopGUI::onPlayButtonClick() {
    if (showMainMenu) showMainMenu();
    ShopHandler::instance->Deactivate();
    // Deactivate does not touch selectedItem, so the choice can still be read after the shop has
    // closed.
    ShopHandler::instance->SetShopItemToUse(Selected());
}

void ShopGUI::OnBackButtonClick() {
    if (showMainMenu) showMainMenu();
    ShopHandler::instance->Deactivate();
}
