#pragma once
// Backends: which runtime backends the program installs, and the few things
// the command line asks of them (screenshots, where an object is on screen,
// scripted ad events and dialog answers).
#include <functional>
#include <optional>
#include <string>

#include "runtime/core/Math.h"
#include "runtime/platform/HouseAds.h"

class Backends {
public:
    // The window gets the house adverts with `houseAds`; headless runs the scripted SDK.
    // `windowOpened` runs as soon as the window is open and placed, before the rest installs.
    static bool Install(bool headless, const std::string& dataDir, const HouseAdsSettings& houseAds,
                        const std::function<void()>& windowOpened, std::string& error);
    static bool Install(bool headless, const std::string& dataDir, std::string& error) {
        return Install(headless, dataDir, HouseAdsSettings{}, {}, error);
    }
    // After a failed Install: it failed because the window could not be opened.
    static bool WindowMissing(bool headless);
    static void Uninstall();
    static bool SaveScreenshot(const std::string& file, std::string& error);
    // The screen point of a UI element's centre, or of a collider's or object's centre.
    static std::optional<Vector2> ScreenPointOf(const std::string& path);
    static void DeliverAdEvent(const std::string& event);
    static void AnswerDialog(const std::string& answer);
};
