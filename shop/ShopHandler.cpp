/*
 * Lays the shop's items out in a row, then in each open frame moves their container by the pixels
 * the scroll handler reports. Once the momentum is zero, the item nearest the view's centre is
 * selected, centred and enlarged. Purchases and the item in use are kept in the preferences by
 * name. The container, shop camera and scroll handler publish themselves in Awake, which has to
 * come before Start and Activate here.
 */
#include "shop/ShopHandler.h"

#include <algorithm>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Strings.h"
#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "score/ScoreHandler.h"
#include "runtime/input/Input.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SpriteRenderer.h"
#include "shop/PrimaryPointer.h"
#include "shop/ScrollHandler.h"
#include "shop/ShopCamera.h"
#include "shop/ShopGUI.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemContainer.h"

REGISTER_COMPONENT(ShopHandler)

namespace {
constexpr float kPixelsPerUnit = 50;
constexpr float kItemGap = 1.0f;
// An item this far away or farther is not considered, so the search can come back empty even with
// items in the list.
constexpr float kNearestBound = 100000;
constexpr float kGlideRate = 10;
constexpr float kSelectedScale = 3;

// The shop screen starts inactive, so its own instance is only set once it has
// been shown: the screen manager's reference finds it from the start.
void ShowShopScreen(bool shown) {
    ShopGUI* known = ShopHandler::shopScreen ? ShopHandler::shopScreen() : nullptr;
    ShopGUI* screen = known ? known : ShopGUI::instance.get();
    if (screen) screen->gameObject()->SetActive(shown);
}

// The board must not see the fingers that scroll the strip.
void SetBoardInput(bool on) {
    if (ShopHandler::boardInput) ShopHandler::boardInput(on);
}
}

void ShopHandler::Describe(Fields& f) {
    f("centerScreen", centerScreen);
    f.Method("Activate", &ShopHandler::Activate);
    f.Method("Deactivate", &ShopHandler::Deactivate);
}

void ShopHandler::Awake() { instance = this; }

void ShopHandler::Activate() {
    ShowShopScreen(true);
    ShopCamera::instance->CameraActive(true);
    ScrollHandler::instance->SetEnabled(true);
    SetBoardInput(false);
    open = true;
}

void ShopHandler::Deactivate() {
    ShopCamera::instance->CameraActive(false);
    ScrollHandler::instance->SetEnabled(false);
    ShowShopScreen(false);
    SetBoardInput(true);
    open = false;
}

void ShopHandler::Start() {
    GetShopItemToUseFromPlayerPrefs();
    shopItems.clear();
    for (ShopItem* item : GetShopItems()) shopItems.push_back(item);
    Input::SetMultiTouchEnabled(false);
    if (ShopCamera::instance->currentCamera) {
        Camera* cam = ShopCamera::instance->currentCamera;
        // The halves are whole pixels: a width of 1081 gives 540.
        centerScreen = cam->ScreenToWorldPoint(Vector3((float)(Screen::width() / 2), (float)(Screen::height() / 2), cam->nearClipPlane));
        centerScreen.x += cam->transform()->localPosition.x;
    }
    SpawnShopItems(shopItems);
    // Gives the shop screen an item to show before the strip has come to rest for the first time.
    if (!shopItems.empty()) selectedItem = shopItems.front();
}

// The strip moves only while the shop is open: closed, the last scroll values
// would otherwise carry it off with every finger of a game.
void ShopHandler::Update() {
    if (!open) return;
    // Restoring the scales at the press also rearms enlargeSelectedItem, which acts only on an
    // item at its original scale.
    if (PrimaryPointer::WentDown()) resizeAllItems();
    ScrollHandler* scroll = ScrollHandler::instance;
    if (PrimaryPointer::IsHeld()) {
        MoveContainer(scroll->positionVariation);
        return;
    }
    ShopItem* nearest = getNearestItem();
    // The momentum is cleared before it is applied, so the strip stops in this same frame and the
    // block below can settle it. A single item is both first and last, so it stops as soon as it
    // is released.
    if (!shopItems.empty() && nearest && (nearest == shopItems.front().get() || nearest == shopItems.back().get()))
        scroll->scrollPower = 0;
    MoveContainer(scroll->scrollPower);
    if (scroll->scrollPower == 0 && nearest) {
        selectedItem = nearest;
        moveNearestItemToCenter();
        enlargeSelectedItem();
    }
}

void ShopHandler::MoveContainer(float pixels) {
    Transform* t = ShopItemContainer::instance->transform();
    Vector3 p = t->position();
    // A drag of 100 pixels moves the strip 2 units.
    p.x += pixels / kPixelsPerUnit;
    t->SetPosition(p);
}

std::vector<ShopItem*> ShopHandler::GetShopItems() {
    std::vector<ShopItem*> items;
    World::ForEachObject([&](GameObject* go) {
        if (ShopItem* item = go->GetComponent<ShopItem>()) items.push_back(item);
    }, false);
    // Sibling indexes repeat under different parents; the stable sort leaves such items in the
    // order the world visited them.
    std::stable_sort(items.begin(), items.end(), [](ShopItem* a, ShopItem* b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    return items;
}

void ShopHandler::SpawnShopItems(const std::vector<Ref<ShopItem>>& items) {
    Vector3 at = ShopItemContainer::instance->transform()->position();
    float previousHalfWidth = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        ShopItem* item = items[i];
        if (!item) continue;
        float halfWidth = item->sprite ? item->sprite->bounds().size.x / 2 : 0;
        // Half widths of 1 and 2 put the two positions 1 + 2 + 1 = 4 units apart. An item without
        // a sprite counts as having no width.
        if (i > 0) at.x += previousHalfWidth + halfWidth + kItemGap;
        item->transform()->SetPosition(at);
        previousHalfWidth = halfWidth;
    }
}

ShopItem* ShopHandler::getNearestItem() const {
    ShopItem* nearest = nullptr;
    float best = kNearestBound;
    for (auto& item : shopItems) {
        if (!item) continue;
        // The distance includes y and z, but SpawnShopItems gives the items the container's y and
        // z, so x decides which is nearest.
        float d = Vector3::Distance(item->transform()->position(), centerScreen);
        if (d < best) {
            best = d;
            nearest = item;
        }
    }
    return nearest;
}

void ShopHandler::moveNearestItemToCenter() {
    ShopItem* nearest = getNearestItem();
    if (!nearest) return;
    float dx = centerScreen.x - nearest->transform()->position().x;
    // At 0.02 seconds a frame the step is 10 x 0.02, a fifth of what remains, so the glide slows
    // as it arrives. From 0.1 seconds a frame the step covers the whole offset, and MoveTowards
    // stops at the target.
    float step = std::abs(dx) * kGlideRate * Time::deltaTime();
    for (auto& item : shopItems) {
        if (!item) continue;
        Vector3 p = item->transform()->position();
        // The same offset and step for each item keep their spacing; the container itself stays
        // where it is.
        item->transform()->SetPosition(Vector3::MoveTowards(p, Vector3(p.x + dx, p.y, p.z), step));
    }
}

void ShopHandler::enlargeSelectedItem() {
    if (!selectedItem) return;
    Transform* t = selectedItem->transform();
    // This runs in each frame at rest, so without the comparison the scale would triple again and
    // again. An original scale of 0.5 becomes 1.5 and stays there.
    if (t->localScale == selectedItem->originalScale) t->localScale = selectedItem->originalScale * kSelectedScale;
}

void ShopHandler::resizeAllItems() {
    for (auto& item : shopItems)
        if (item) item->transform()->localScale = item->originalScale;
}

std::vector<std::string> ShopHandler::GetBoughtItemsNames() {
    // Each stored name is followed by a comma, so "A,B," gives "A", "B" and an empty last piece.
    return SplitAt(PrefsKeys::boughtShopItems.Get(), ',');
}

void ShopHandler::UnlockShopItem(ShopItem* item) {
    if (!item) return;
    auto bought = GetBoughtItemsNames();
    // Whole names are compared, so "Red" is still added when "DarkRed" is already there. A name
    // must not contain a comma, or it would be read back as two.
    if (std::find(bought.begin(), bought.end(), item->name()) == bought.end())
        PrefsKeys::boughtShopItems.Set(PrefsKeys::boughtShopItems.Get() + item->name() + ",");
    ScoreHandler::instance->removeSpecialPoints(item->price);
}

void ShopHandler::SetShopItemToUse(ShopItem* shopItem) {
    // Null keeps the earlier choice and its stored name.
    if (!shopItem) return;
    shopItemToUse = shopItem;
    PrefsKeys::shopItemToUse.Set(shopItem->name());
}

ShopItem* ShopHandler::FirstChildItem() {
    ShopItemContainer* container = ShopItemContainer::instance;
    if (container->transform()->childCount() == 0) return nullptr;
    return container->transform()->GetChild(0)->gameObject()->GetComponent<ShopItem>();
}

void ShopHandler::GetShopItemToUseFromPlayerPrefs() {
    ShopItem* first = FirstChildItem();
    std::string wanted = PrefsKeys::shopItemToUse.Get();
    ShopItem* named = nullptr;
    World::ForEachObject([&](GameObject* go) {
        // An object with the wanted name but no ShopItem leaves named null, so the search goes on
        // to the next one.
        if (!named && go->name == wanted) named = go->GetComponent<ShopItem>();
    });
    shopItemToUse = named ? named : first;
}
