#pragma once
// PlatformScreen: the desktop facilities' own screens over the game (the
// leaderboard, the share notice) are copies of templates under
// Resources/Platform that outlive scene loads, as a platform's screens do.
//
//   PlatformScreen::Open<T>(templatePath, logPrefix)   a copy named after its template, kept
//                                                      across scene loads; its T, or null with a
//                                                      logged line when the template is missing
#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "core/World.h"

class PlatformScreen {
public:
    template <class T> static T* Open(const std::string& templatePath, const std::string& logPrefix) {
        GameObject* original = Resources::Load<GameObject>(templatePath);
        if (!original) {
            Debug::LogError(logPrefix + ": no screen \"" + templatePath + "\" to show");
            return nullptr;
        }
        GameObject* screen = Instantiate(original);
        screen->name = original->name;
        DontDestroyOnLoad(screen);
        return screen->GetComponent<T>();
    }
};
