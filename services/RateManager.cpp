/*
 * Builds native dialogs whose buttons carry their own actions: a log line, a URL handed to the
 * platform's opener, or a value stored in isRated. Answers come back only through those callbacks,
 * so no method here returns one.
 */
#include "services/RateManager.h"

#include "runtime/core/Fields.h"
#include "runtime/core/Log.h"
#include "runtime/platform/Platform.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"

REGISTER_COMPONENT(RateManager)

namespace {
void LogDismissal() { Debug::Log("dismiss listener"); }

// Moves its own copy of the URL into the closure, so the action reads no field of the manager when
// the button is pressed.
std::function<void()> Opens(std::string url) {
    return [url = std::move(url)] { Platform::urls().Open(url); };
}
}  // namespace

void RateManager::Describe(Fields& f) {
    f("androidAppStoreUrl", androidAppStoreUrl);
    f("iOSAppStoreUrl", iOSAppStoreUrl);
    f("email", email);
}

void RateManager::Awake() { instance = this; }

std::string RateManager::GetCurrentPlatformStoreURL() const { return androidAppStoreUrl; }

void RateManager::ShowDoYouLikeGamePopup() {
    std::function<void()> openStore = Opens(GetCurrentPlatformStoreURL());
    Platform::dialogs().Show("Dear Friend!", "Could you leave us a nice review? Thank you very much!",
                             {{"Close",
                               [] {
                                   Debug::Log("action 1 action callback");
                                   // Both buttons write isRated, 99 here and 1 for "Yes", while a
                                   // dismissal only logs and leaves the stored value as it was.
                                   PrefsKeys::isRated.Set(99);
                               }},
                              {"Yes",
                               [openStore] {
                                   openStore();
                                   PrefsKeys::isRated.Set(1);
                               }}},
                             LogDismissal);
}

void RateManager::rateGame() { ShowDoYouLikeGamePopup(); }

void RateManager::ShowPleaseRateUsPopup() {
    // Unlike the dialog above, this one opens the store page without writing isRated.
    Platform::dialogs().Show("Great!", "Please support us with five stars and a helpful review",
                             {{"Ok", Opens(GetCurrentPlatformStoreURL())}}, LogDismissal);
}

void RateManager::ShowContactUsPopup() {
    Platform::dialogs().Show("We're sad", "Please send us an email to: " + email,
                             {{"Ok", Opens("mailto:" + email)},
                              {"Close", [] { Debug::Log("action 1 action callback"); }}},
                             LogDismissal);
}
