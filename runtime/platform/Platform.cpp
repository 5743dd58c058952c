/*
 * Holds the one installed set of facilities and hands out references into it. The accessors go
 * through Current, which installs the scripted set on first use; each install flushes the old ads
 * SDK before replacing anything. A reference obtained earlier dangles once its facility has been
 * replaced.
 */
#include "runtime/platform/Platform.h"

#include <memory>

#include "runtime/backend/Backend.h"
#include "runtime/platform/PlatformFacilities.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/platform/ScriptedDialogs.h"
#include "runtime/platform/ScriptedGameServices.h"
#include "runtime/platform/ScriptedShare.h"
#include "runtime/platform/ScriptedUrlOpener.h"

namespace {
using Facilities = PlatformFacilities;

Facilities installed;

void Install(Facilities next) {
    if (installed.ads) installed.ads->Flush();
    installed = std::move(next);
}

Facilities& Current() {
    // ads stands for the whole set: when it is there, the other four are taken to be there too.
    if (!installed.ads) Platform::InstallScripted();
    return installed;
}
}

AdsSdk& Platform::ads() { return *Current().ads; }
GameServices& Platform::gameServices() { return *Current().gameServices; }
NativeDialogs& Platform::dialogs() { return *Current().dialogs; }
Share& Platform::share() { return *Current().share; }
UrlOpener& Platform::urls() { return *Current().urls; }

void Platform::InstallScripted() {
    Install({std::make_unique<ScriptedAds>(), std::make_unique<ScriptedGameServices>(),
             std::make_unique<ScriptedDialogs>(), std::make_unique<ScriptedShare>(),
             std::make_unique<ScriptedUrlOpener>()});
}

void Platform::InstallDesktop(const std::string& dataDir, const HouseAdsSettings& houseAds) {
    Install(Backend::MakePlatformFacilities(dataDir, houseAds));
}

void Platform::InstallAds(std::unique_ptr<AdsSdk> sdk) {
    // Going through Current fills the set when nothing is installed yet. Setting ads alone on an
    // empty set would make Current take it as complete and hand out null facilities.
    Current().ads->Flush();
    installed.ads = std::move(sdk);
}

// Before any install, the call to ads() sets up the scripted facilities, so the result is then not
// null.
ScriptedAds* Platform::scriptedAds() { return dynamic_cast<ScriptedAds*>(&ads()); }
ScriptedGameServices* Platform::scriptedGameServices() {
    return dynamic_cast<ScriptedGameServices*>(&gameServices());
}
ScriptedDialogs* Platform::scriptedDialogs() { return dynamic_cast<ScriptedDialogs*>(&dialogs()); }

nlohmann::json Platform::ServicesAsJson() {
    Facilities& f = Current();
    return {{"ads", f.ads->CallsAsJson()},
            {"gameServices", f.gameServices->CallsAsJson()},
            {"dialogs", f.dialogs->CallsAsJson()},
            {"share", f.share->CallsAsJson()},
            {"urls", f.urls->CallsAsJson()}};
}
