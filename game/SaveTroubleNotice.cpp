#include "game/SaveTroubleNotice.h"

#include "runtime/core/Fields.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"

REGISTER_COMPONENT(SaveTroubleNotice)

namespace {
bool shown = false;   // once a run: a reloaded scene does not tell the player again
}

void SaveTroubleNotice::Describe(Fields& f) {
    f("title", title);
    f("message", message);
    f("buttonLabel", buttonLabel);
    f("secondsBeforeNotice", secondsBeforeNotice);
}

// Unscaled time: the pause screen stops the game's clock, not the disk.
void SaveTroubleNotice::Update() {
    if (shown) return;
    secondsFailing = PlayerPrefs::SavesAreFailing() ? secondsFailing + Time::unscaledDeltaTime() : 0;
    if (secondsFailing < secondsBeforeNotice) return;
    shown = true;
    Debug::Log("Told the player that the game cannot be saved for now");
    Platform::dialogs().Show(title, message, {{buttonLabel, {}}}, {});
}
