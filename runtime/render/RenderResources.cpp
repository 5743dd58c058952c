#include "runtime/render/RenderResources.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "runtime/core/Fatal.h"
#include "runtime/core/Resources.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/Texture2D.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
// "…/Resources/Sprites/block.png" -> "Sprites/block", so a sprite shares the
// one Texture2D asset of its picture instead of decoding it again.
std::string ResourcePathOf(const std::string& file) {
    fs::path rel = fs::path(file).lexically_relative(Resources::ResourcesDir());
    rel.replace_extension();
    return rel.generic_string();
}

std::unique_ptr<Asset> LoadTexture(const std::string& file) { return Texture2D::LoadPNG(file); }

std::unique_ptr<Asset> LoadSprite(const std::string& file) {
    auto* texture = Resources::Load<Texture2D>(ResourcePathOf(file));
    if (!texture) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = texture;
    fs::path sidecar = fs::path(file).replace_extension(".json");
    std::error_code ec;
    if (fs::is_regular_file(sidecar, ec)) RenderResources::ReadSpriteSettings(sidecar.string(), *sprite);
    return sprite;
}

float NumberAt(const Json& j, size_t i, const std::string& what) {
    if (!j.is_array() || i >= j.size() || !j[i].is_number()) throw SceneFileError(what);
    return j[i].get<float>();
}

struct AutoRegister {
    AutoRegister() { RenderResources::RegisterLoaders(); }
} autoRegister;
}  // namespace

void RenderResources::RegisterLoaders() {
    Resources::RegisterLoader(typeid(Texture2D), {".png"}, LoadTexture);
    Resources::RegisterLoader(typeid(Sprite), {".png"}, LoadSprite);
}

void RenderResources::ReadSpriteSettings(const std::string& file, Sprite& sprite) {
    std::ifstream in(file);
    Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw SceneFileError(file + ": not a JSON object");
    std::string where = file + ": ";
    if (j.contains("pixelsPerUnit")) {
        if (!j["pixelsPerUnit"].is_number() || j["pixelsPerUnit"].get<float>() <= 0)
            throw SceneFileError(where + "\"pixelsPerUnit\" must be a number above 0");
        sprite.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
    }
    if (j.contains("pivot")) {
        std::string what = where + "\"pivot\" must be [x, y]";
        sprite.pivot = {NumberAt(j["pivot"], 0, what), NumberAt(j["pivot"], 1, what)};
    }
    if (j.contains("border")) {
        std::string what = where + "\"border\" must be [left, bottom, right, top]";
        const Json& b = j["border"];
        sprite.border = {NumberAt(b, 0, what), NumberAt(b, 1, what), NumberAt(b, 2, what), NumberAt(b, 3, what)};
    }
}
