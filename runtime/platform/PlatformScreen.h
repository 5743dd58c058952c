#pragma once
// PlatformScreen: the desktop facilities' own screens over the game (the
// leaderboard, the share notice) are copies of templates under
// Resources/Platform that outlive scene loads, as a platform's screens do.
//
//   PlatformScreen::Open<T>(templatePath, logPrefix)   a copy named after its template, kept
//                                                      across scene loads; its T, or null with a
//                                                      logged line when the template is missing
//   PlatformScreen::Holds(object)                      the object belongs to such a screen: the
//                                                      state dump leaves them out, as they are the
//                                                      platform's and not the game's (a headless
//                                                      replay of a window session has none)
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"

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
        std::erase_if(Screens(), [](const Ref<GameObject>& s) { return !s; });
        Screens().push_back(screen);
        return screen->GetComponent<T>();
    }

    static bool Holds(GameObject* object) {
        Transform* top = object->transform();
        while (top->parent()) top = top->parent();
        for (const Ref<GameObject>& s : Screens())
            if (s.get() == top->gameObject()) return true;
        return false;
    }

private:
    static std::vector<Ref<GameObject>>& Screens() {
        static std::vector<Ref<GameObject>> screens;
        return screens;
    }
};
