// The managers a scene's code reaches without asking are named in its
// "requires" list and checked once, when the scene loads: a game scene that
// lacks one fails at once with the missing manager named, and leaves nothing
// of itself behind.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "audio/SoundsManager.h"
#include "board/Grid.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "input/InputHandler.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/core/Fatal.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/GameObject.h"
#include "screens/GUIManager.h"
#include "shop/ScrollHandler.h"
#include "shop/ShopCamera.h"
#include "shop/ShopHandler.h"
#include "shop/ShopItemContainer.h"
#include "tutorial/TutorialManager.h"

namespace {
using Json = nlohmann::json;

class RequiredManagers : public GameTest {
protected:
    static Json GameScene() {
        std::ifstream in(SceneManager::FileOf("Game"));
        return Json::parse(in);
    }
    // The load's error, or "" when the scene loaded.
    static std::string LoadError(const Json& scene) {
        try {
            SceneLoader::LoadSceneJson(scene, "Game.json");
        } catch (const SceneFileError& e) {
            return e.what();
        }
        return "";
    }
    static void RemoveComponent(Json& entries, const std::string& type) {
        for (Json& e : entries) {
            if (e.contains("components")) {
                Json& list = e["components"];
                for (size_t i = 0; i < list.size(); ++i)
                    if (list[i]["type"] == type) list.erase(i--);
            }
            if (e.contains("children")) RemoveComponent(e["children"], type);
        }
    }
    static Json& Object(Json& scene, const std::string& name) {
        for (Json& e : scene["objects"])
            if (e["name"] == name) return e;
        throw std::runtime_error("no object " + name);
    }
    // The scene's own objects, by a few of its roots (templates stay loaded).
    static bool AnyOfTheSceneIsLeft() {
        for (const char* root : {"Main Camera", "GameManager", "Board", "GUI", "Shop"})
            if (GameObject::Find(root)) return true;
        return false;
    }
};
}  // namespace

TEST_F(RequiredManagers, TheGameSceneNamesItsManagersAndEachIsThereOnceItHasLoaded) {
    const Json scene = GameScene();
    const std::vector<std::string> required = scene["requires"];
    EXPECT_EQ(required, (std::vector<std::string>{"TavrinGameManager", "ScoreHandler", "Grid", "TetrimoSpawner",
                                                  "InputHandler", "SoundsManager", "GUIManager", "TutorialManager",
                                                  "ShopHandler", "ShopCamera", "ScrollHandler", "ShopItemContainer"}));
    Launch();
    EXPECT_TRUE(TavrinGameManager::instance && ScoreHandler::instance && Grid::instance && TetrimoSpawner::instance &&
                InputHandler::instance && SoundsManager::instance && GUIManager::instance && TutorialManager::instance &&
                ShopHandler::instance && ShopCamera::instance && ScrollHandler::instance && ShopItemContainer::instance);
}

TEST_F(RequiredManagers, AGameSceneWithoutOneOfThemFailsToLoadNamingIt) {
    const Json scene = GameScene();
    // Each manager of the scene file taken out in turn; the shop's come with its
    // strip, a template, so they go missing together when the strip is off.
    for (const std::string type : scene["requires"]) {
        SCOPED_TRACE(type);
        Json broken = scene;
        if (type.rfind("Shop", 0) == 0 || type == "ScrollHandler") {
            if (type != "ShopHandler") continue;
            Object(broken, "Shop")["active"] = false;
        } else {
            RemoveComponent(broken["objects"], type);
        }
        EXPECT_EQ(LoadError(broken), "Game.json: the scene requires a " + type + " on an active object, and has none");
        EXPECT_FALSE(AnyOfTheSceneIsLeft()) << "the half-loaded scene is taken down";
    }
}

TEST_F(RequiredManagers, AManagerOnAnInactiveObjectIsMissingAndAFaultyListIsRefusedBeforeAnythingIsBuilt) {
    Json scene = GameScene();
    Object(scene, "Sounds")["active"] = false;
    EXPECT_EQ(LoadError(scene), "Game.json: the scene requires a SoundsManager on an active object, and has none");

    const std::pair<Json, std::string> lists[] = {
        {"Grid", "Game.json: \"requires\" must be a list of component types"},
        {Json::array({3}), "Game.json: \"requires\" must be a list of component types"},
        {Json::array({"Grid", "SoundManager"}), "Game.json: requires SoundManager, an unknown component type"},
    };
    for (const auto& [list, error] : lists) {
        SCOPED_TRACE(list.dump());
        Json faulty = GameScene();
        faulty["requires"] = list;
        EXPECT_EQ(LoadError(faulty), error);
        EXPECT_FALSE(AnyOfTheSceneIsLeft());
    }
}
