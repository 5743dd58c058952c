/*
 * Shows a one-button notice whose two outcomes, pressed or dismissed, only write a log line.
 */
#include "services/Util.h"

#include "runtime/core/Log.h"
#include "runtime/platform/Platform.h"

void Util::ShowPopUp(const std::string& title, const std::string& dialogmessage) {
    Platform::dialogs().Show(title, dialogmessage, {{"Ok", [] { Debug::Log("Ok action callback"); }}},
                             [] { Debug::Log("dismiss listener"); });
}
