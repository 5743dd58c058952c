#pragma once
// Resources: assets and object templates under assets/Resources, by path
// without extension.
//   Resources::Load<T>("Tetrimos/Square x2")   null when missing
//   Resources::LoadAll<T>("Tetrimos")          every match in the folder, by name
//   Resources::PreloadAssets("Sprites/block")  loads it with every asset loader
//                                              that has a file for it (scene loads
//                                              ahead of activation)
// GameObject templates are JSON files; other asset kinds register a loader
// with the file extensions they read (PNG for sprites, WAV for clips).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "runtime/core/Asset.h"

class GameObject;

class Resources {
public:
    template <class T> static T* Load(const std::string& path) {
        return static_cast<T*>(LoadByType(typeid(T), path));
    }
    template <class T> static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (Object* o : LoadAllByType(typeid(T), folder)) out.push_back(static_cast<T*>(o));
        return out;
    }

    using Loader = std::function<std::unique_ptr<Asset>(const std::string& filePath)>;
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);

    static Object* LoadByType(std::type_index type, const std::string& path);
    static std::vector<Object*> LoadAllByType(std::type_index type, const std::string& folder);
    // Not templates: a sprite's settings file shares its name with the image.
    static bool IsAsset(const std::string& path);   // some asset loader has a file for it
    static void PreloadAssets(const std::string& path);
    // The resource path of a template or asset, empty if it is neither.
    static std::string PathOf(const Object* o);
    // The file the type's loader reads for the path, as Load finds it; empty
    // when there is none or the path is not a plain one below Resources/.
    // Any thread (the window's start looks its first pictures up ahead), while
    // no loader is being registered and the assets folder stays.
    static std::string FileOf(std::type_index type, const std::string& path);

    // assets/ (scenes/ and Resources/ live inside it).
    static void SetAssetsDir(const std::string& dir);
    static const std::string& AssetsDir();
    static std::string ResourcesDir() { return AssetsDir() + "/Resources"; }
    static void UnloadAll();
};
