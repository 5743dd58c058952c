#pragma once
// ShopGUI: the shop screen over the strip: the selected item's name and price,
// the player's special points, and the unlock and play buttons.
//   Start                    both buttons hidden until the first frame sets them
//   every frame while shown  the texts; an unlocked item shows the play button and
//                            hides the price, its special-point image and the unlock
//                            button, a locked one the other way round (each element
//                            switched only when its state differs)
//   onUnlockButtonClick()    buys the selected item if the special points cover its
//                            price; otherwise nothing happens
//   onPlayButtonClick()      the main menu, the shop closed, the selected item chosen for use
//   OnBackButtonClick()      the main menu, the shop closed
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class GameObject;
class Text;

class ShopGUI : public Component {
    COMPONENT(ShopGUI)
public:
    static inline Ref<ShopGUI> instance;
    // Back to the main menu, through the screens above the shop (installed by them).
    static inline void (*showMainMenu)() = nullptr;
    Ref<Text> selectedItemText;
    Ref<Text> selectedItemPriceText;
    Ref<Text> specialPointsText;
    Ref<GameObject> unlockButton;
    Ref<GameObject> playButton;
    Ref<GameObject> bottomSpecialPointImage;

    void onUnlockButtonClick();
    void onPlayButtonClick();
    void OnBackButtonClick();

    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
};
