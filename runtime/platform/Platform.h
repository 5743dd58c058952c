#pragma once
// Platform: the installed platform facilities.
//
// Facilities
//   ads()                   the advertising SDK
//   gameServices()          sign-in and leaderboards
//   dialogs()               native message dialogs
//   share()                 the share sheet
//   urls()                  the URL opener
// Installing
//   InstallScripted()       scripted facilities for headless runs and tests (fresh records)
//   InstallDesktop(dataDir, houseAds)   the backend's facilities for a player's machine
//                           (Backend::MakePlatformFacilities): the house adverts (HouseAds),
//                           local game services with their leaderboard screen, the backend's
//                           dialogs, URL opener and a share that saves to dataDir
//   InstallAds(sdk)         another ads SDK in place of the installed one (tests)
// Script control (nullptr when the installed facility is not the scripted one)
//   scriptedAds()  scriptedGameServices()  scriptedDialogs()
// State dump
//   ServicesAsJson()        {"ads":[...],"gameServices":[...],"dialogs":[...],"share":[...],"urls":[...]}
//                           what the game asked of each facility, in order
//
// Nothing installed yet means the scripted facilities: the first use installs
// them. Install from the main thread at start-up or between tests; the
// previous ads SDK is flushed first, so none of its listeners is running
// while the facilities are swapped. Ad unit ids, leaderboard ids and store
// addresses are the game's settings and are never kept here.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/platform/AdsSdk.h"
#include "runtime/platform/GameServices.h"
#include "runtime/platform/HouseAds.h"
#include "runtime/platform/NativeDialogs.h"
#include "runtime/platform/Share.h"
#include "runtime/platform/UrlOpener.h"

class ScriptedAds;
class ScriptedGameServices;
class ScriptedDialogs;

class Platform {
public:
    static AdsSdk& ads();
    static GameServices& gameServices();
    static NativeDialogs& dialogs();
    static Share& share();
    static UrlOpener& urls();

    static void InstallScripted();
    static void InstallDesktop(const std::string& dataDir, const HouseAdsSettings& houseAds = {});
    static void InstallAds(std::unique_ptr<AdsSdk> sdk);

    static ScriptedAds* scriptedAds();
    static ScriptedGameServices* scriptedGameServices();
    static ScriptedDialogs* scriptedDialogs();

    static nlohmann::json ServicesAsJson();
};
