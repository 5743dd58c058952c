#pragma once
// PlatformFacilities: one set of the platform's facilities, as Platform
// installs them (the scripted twins, or the backend's for a player's machine).
#include <memory>

#include "runtime/platform/AdsSdk.h"
#include "runtime/platform/GameServices.h"
#include "runtime/platform/NativeDialogs.h"
#include "runtime/platform/Share.h"
#include "runtime/platform/UrlOpener.h"

struct PlatformFacilities {
    std::unique_ptr<AdsSdk> ads;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<NativeDialogs> dialogs;
    std::unique_ptr<Share> share;
    std::unique_ptr<UrlOpener> urls;
};
