#pragma once
// RateManager: asks players to review the game, and offers a way to write to
// its makers, through the platform's native dialogs and URL opener.
//
//   GetCurrentPlatformStoreURL()   this build's store page: androidAppStoreUrl
//   ShowDoYouLikeGamePopup()       "Dear Friend!": "Close" ("isRated" 99), "Yes" (store page, "isRated" 1)
//   rateGame()                     the same dialog
//   ShowPleaseRateUsPopup()        "Great!": "Ok" opens the store page
//   ShowContactUsPopup()           "We're sad": "Ok" opens "mailto:" + email, "Close"
//
// Every dialog logs "dismiss listener" when closed without a button. The
// addresses are passed on as set, empty ones too; the URL opener decides what
// it will open. A dialog's actions keep copies of the addresses, so an answer
// that comes after a scene reload still works.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class RateManager : public Component {
    COMPONENT(RateManager)
public:
    static inline Ref<RateManager> instance;
    std::string androidAppStoreUrl;
    std::string iOSAppStoreUrl;   // the iOS store page; this build does not use it
    std::string email;

    std::string GetCurrentPlatformStoreURL() const;
    void ShowDoYouLikeGamePopup();
    void rateGame();
    void ShowPleaseRateUsPopup();
    void ShowContactUsPopup();

    void Describe(Fields& f) override;
    void Awake() override;
};
