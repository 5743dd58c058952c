/*
 * Takes a snapshot of the running game as one JSON object. Capture gathers the scene, clock,
 * preferences, services and log, and visits the world's objects, where a component's Describe
 * writes its fields through a save-mode Fields. EndStateDigest hashes this same result without the
 * log, so a change to what is captured also changes the digest of an otherwise equal game state.
 */
#include "app/StateDump.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/platform/PlatformScreen.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Screen.h"

using Json = nlohmann::json;

namespace {
std::function<Json()> servicesSource;

class DumpContext : public FieldContext {
public:
    Json SaveRef(Object* target) override { return SceneLoader::RefToJson(target); }
    // Nothing is loaded through this context; ObjectEntry uses it in Save mode only.
    Object* LoadRef(const Json&) override { return nullptr; }
};

// Floats are kept to the 7 digits a float holds, so 0.1f reads 0.1.
void RoundFloats(Json& j) {
    if (j.is_number_float()) {
        double v = j.get<double>();
        // JSON has no NaN or infinity, so these become null. As for ordinary values, 0.1f arrives
        // as 0.10000000149011612, prints as "0.1" and is read back as 0.1.
        if (!std::isfinite(v)) { j = nullptr; return; }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", v);
        j = std::strtod(buf, nullptr);
    } else if (j.is_array() || j.is_object()) {
        for (auto& e : j) RoundFloats(e);
    }
}

Json Vec(Vector3 v) { return Json::array({v.x, v.y, v.z}); }

Json ObjectEntry(GameObject* go, Camera* cam, DumpContext& ctx) {
    Json e;
    e["path"] = go->Path();
    e["active"] = go->activeInHierarchy();
    Vector3 p = go->transform()->position();
    e["position"] = Vec(p);
    if (cam) {
        Vector3 s = cam->WorldToScreenPoint(p);
        e["screen"] = Json::array({s.x, s.y});
    } else {
        e["screen"] = nullptr;
    }
    Json comps = Json::array();
    for (auto& c : go->Components()) {
        // The transform is left out of the components, as its position already has an entry of its
        // own.
        if (c.get() == go->transform()) continue;
        Json fields = Json::object();
        Fields f(Fields::Mode::Save, fields, &ctx);
        c->Describe(f);
        comps.push_back({{"type", c->TypeName()}, {"enabled", c->enabled()}, {"fields", fields}});
    }
    e["components"] = comps;
    return e;
}
}

void StateDump::SetServicesSource(std::function<Json()> source) { servicesSource = std::move(source); }

Json StateDump::Capture() {
    Json d;
    d["scene"] = SceneManager::GetActiveSceneName();
    d["frame"] = Time::frameCount();
    d["time"] = Time::timeAsDouble();
    d["timeScale"] = Time::timeScale();
    d["screen"] = Json::array({Screen::width(), Screen::height()});
    Camera* cam = Camera::main();
    DumpContext ctx;
    Json objects = Json::array();
    World::ForEachObject([&](GameObject* go) {
        // What PlatformScreen holds stays out of the dump, and so out of the digest.
        if (!PlatformScreen::Holds(go)) objects.push_back(ObjectEntry(go, cam, ctx));
    });
    d["objects"] = objects;
    d["prefs"] = PlayerPrefs::AllAsJson();
    d["services"] = servicesSource ? servicesSource() : Json::object();
    Json log = Json::array();
    for (auto& line : Debug::RecentLines()) log.push_back(line);
    d["log"] = log;
    // Only the objects and the time are rounded; preferences and services keep their full digits.
    RoundFloats(d["objects"]);
    RoundFloats(d["time"]);
    return d;
}

bool StateDump::Write(const std::string& file, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) { error = file + ": cannot write the dump"; return false; }
    // Text with broken UTF-8 gets replacement characters here; the default handler would throw
    // instead.
    out << Capture().dump(1, ' ', false, Json::error_handler_t::replace) << "\n";
    return (bool)out;
}
