#pragma once
// ShopHandler: the item shop, a strip of items seen through its own camera.
// The item nearest the centre of the view snaps to it when the strip comes to
// rest, is shown three times larger and becomes the selected item.
//
//   Activate() / Deactivate()     the shop screen, the shop camera and the scroll handler on / off
//                                 (Activate: the screen manager's ShowShopGUI); the board's
//                                 input handler is off while the shop is open
//   GetShopItems()                every active ShopItem, by its place among its parent's children
//   SpawnShopItems(items)         lays them out from the container's position, each kItemGap
//                                 after the previous one's sprite (ShopHandler.cpp's constants)
//   getNearestItem()              the item nearest centerScreen (first in list order on ties)
//   moveNearestItemToCenter()     every item glides by the nearest one's offset, at most
//                                 |offset| x kGlideRate x frame time a frame
//   enlargeSelectedItem()         the selected item at kSelectedScale x its own scale, once
//   resizeAllItems()              every item back to its own scale
//   GetBoughtItemsNames()         "BOUGHTITEMS" split at every ",", empty pieces included
//   UnlockShopItem(item)          records the name once, takes the price through the score keeper
//   SetShopItemToUse(item)        "SHOPITEMTOUSE" = its name
//   GetShopItemToUseFromPlayerPrefs()   the item named by "SHOPITEMTOUSE", else the container's first child
//
// Start (the first frame it is active): the chosen item, the item list, multi-touch off,
// centerScreen (the screen centre seen through the shop camera at its near clip distance,
// plus the camera's local x), the layout, the first item selected.
// Every frame while the shop is open: a new press restores every scale; while held the
// container follows the finger (1 unit per kPixelsPerUnit pixels); otherwise the momentum carries it,
// stopped at once when the first or the last item is the nearest, and at rest the nearest
// item is selected, glides to the centre and is enlarged.
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class ShopGUI;
class ShopItem;

class ShopHandler : public Component {
    COMPONENT(ShopHandler)
public:
    static inline Ref<ShopHandler> instance;
    // Installed before any scene runs by the layers above the shop: the shop
    // screen as the screen manager knows it (set from the start, while the
    // inactive screen's own instance is not), and the board's input on / off.
    static inline ShopGUI* (*shopScreen)() = nullptr;
    static inline void (*boardInput)(bool on) = nullptr;

    Vector3 centerScreen;
    std::vector<Ref<ShopItem>> shopItems;
    Ref<ShopItem> selectedItem;
    Ref<ShopItem> shopItemToUse;

    void Activate();
    void Deactivate();
    bool IsOpen() const { return open; }
    static std::vector<ShopItem*> GetShopItems();
    void SpawnShopItems(const std::vector<Ref<ShopItem>>& items);
    ShopItem* getNearestItem() const;
    void moveNearestItemToCenter();
    void enlargeSelectedItem();
    void resizeAllItems();
    static std::vector<std::string> GetBoughtItemsNames();
    void UnlockShopItem(ShopItem* item);
    void SetShopItemToUse(ShopItem* shopItem);
    void GetShopItemToUseFromPlayerPrefs();

    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MoveContainer(float pixels);
    static ShopItem* FirstChildItem();
    bool open = false;
};
