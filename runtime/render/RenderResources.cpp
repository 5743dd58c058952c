/*
 * Teaches Resources to load a PNG as a texture or as a sprite. A sprite load first asks Resources
 * for the texture of the same picture, then lays the optional JSON sidecar over the defaults of a
 * new Sprite. The sidecar checks sit in one helper that the direct settings read shares, so both
 * report errors alike. A static object registers both loaders at start-up.
 */
#include "runtime/render/RenderResources.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "runtime/core/Fatal.h"
#include "runtime/core/Resources.h"
#include "runtime/core/WholeFile.h"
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

float NumberAt(const Json& j, size_t i, const std::string& what) {
    // The caller passes the whole error text in what. A missing element fails just as one of the
    // wrong type does, while elements past those asked for are ignored.
    if (!j.is_array() || i >= j.size() || !j[i].is_number()) throw SceneFileError(what);
    return j[i].get<float>();
}

void ReadSettingsText(const std::string& text, const std::string& file, Sprite& sprite) {
    // With exceptions switched off, parse returns a discarded value for malformed text, so the
    // error thrown can name the file.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw SceneFileError(file + ": not a JSON object");
    std::string where = file + ": ";
    // Each key is optional, and an absent one leaves the sprite's field as it was. Zero is refused
    // because sizeInUnits divides by this number.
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

std::unique_ptr<Asset> LoadTexture(const std::string& file) { return Texture2D::LoadPNG(file); }

std::unique_ptr<Asset> LoadSprite(const std::string& file) {
    auto* texture = Resources::Load<Texture2D>(ResourcePathOf(file));
    if (!texture) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = texture;
    const std::string sidecar = fs::path(file).replace_extension(".json").string();
    std::string text;
    // With no regular file there, the sprite keeps its defaults. A sidecar that cannot be read
    // fails the load instead of silently dropping its settings.
    switch (WholeFile::ReadRegular(sidecar, text)) {
    case WholeFile::Found::Read: ReadSettingsText(text, sidecar, *sprite); break;
    case WholeFile::Found::Unreadable: throw SceneFileError(sidecar + ": not a JSON object");
    case WholeFile::Found::NotARegularFile: break;
    }
    return sprite;
}

struct AutoRegister {
    AutoRegister() { RenderResources::RegisterLoaders(); }
} autoRegister;
}  // namespace

void RenderResources::RegisterLoaders() {
    Resources::RegisterLoader(typeid(Texture2D), {".png"}, LoadTexture);
    Resources::RegisterLoader(typeid(Sprite), {".png"}, LoadSprite);
}

// A sidecar that cannot be read reads as no JSON object, as a broken one.
void RenderResources::ReadSpriteSettings(const std::string& file, Sprite& sprite) {
    std::string text;
    WholeFile::Read(file, text);
    ReadSettingsText(text, file, sprite);
}
