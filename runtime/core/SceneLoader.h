#pragma once
// Builds object trees from scene and template files (JSON).
//
// An object entry:
//   { "name": "Board", "active": true, "position": [0, 1, 0], "scale": [1, 1, 1],
//     "rotation": 0, "template": "Tetrimos/Square x1",          (optional)
//     "components": [ { "type": "Grid", "enabled": true, "fields": { ... } } ],
//     "children": [ ... ] }
// A scene file is { "requires": [ types ], "objects": [ entries ] }; a template
// file is one entry. "requires" (optional) names the component types the
// scene's code reaches without asking whether they exist: each must sit on an
// active object of the built scene (templates included), or the load fails
// with the missing type named before any Awake of the scene has run, and the
// scene's objects are taken down again.
// References in fields: "@Path/To/Object" or "@Path/To/Object:Type" (paths
// from the file's own roots), "res:Tetrimos/Square x1" (a template).
// Any fault throws SceneFileError naming file, object, component and field.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameObject;

class SceneLoader {
public:
    // Builds a scene's roots; their Awake and OnEnable have run when it returns.
    static std::vector<GameObject*> LoadSceneFile(const std::string& file);
    static std::vector<GameObject*> LoadSceneJson(const nlohmann::json& scene, const std::string& file);
    // Parses a scene or template file's text; bad JSON, or JSON nested too
    // deep to walk safely, throws SceneFileError naming the file.
    static nlohmann::json ParseJson(const std::string& text, const std::string& file);
    // Reads and parses a scene or template file (any thread); a missing file
    // throws SceneFileError as a bad one does.
    static nlohmann::json ReadFile(const std::string& file);
    // Builds a template (never awakened) from one entry file.
    static GameObject* LoadTemplateFile(const std::string& file);

    // How objects are named in dumps and scene files.
    static nlohmann::json RefToJson(const class Object* target);
};
