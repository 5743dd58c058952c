/*
 * A click sends the stored best score to the leaderboard service before opening its screen;
 * without a service instance it does nothing.
 */
#include "screens/LeadaerboardButton.h"

#include "runtime/core/Fields.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "services/Leaderboard.h"

REGISTER_COMPONENT(LeadaerboardButton)

void LeadaerboardButton::Describe(Fields& f) {
    f.Method("OnClick", &LeadaerboardButton::OnClick);
}

void LeadaerboardButton::OnClick() {
    if (!Leaderboard::instance) return;
    Leaderboard::instance->reportScore(PrefsKeys::scoreBest.Get());
    Leaderboard::instance->showLeaderboard();
}
