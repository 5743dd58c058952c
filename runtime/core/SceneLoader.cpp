/*
 * Turns JSON scene and template files into trees of objects, and writes object references back to
 * JSON. Text is parsed under a nesting limit, then Builder creates objects and components
 * recursively while it queues their field settings. The settings are applied once all the trees
 * stand, so a reference may point at an object that comes later in the file. Required component
 * types are checked between those two steps. If anything throws during the build, the created
 * objects are destroyed and the exception goes on to the caller.
 */
#include "runtime/core/SceneLoader.h"

#include <cmath>

#include "runtime/core/ComponentRegistry.h"
#include "runtime/core/Fatal.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/QuickJsonReader.h"
#include "runtime/core/Resources.h"
#include "runtime/core/WholeFile.h"
#include "runtime/core/World.h"

namespace {
// Far beyond any real scene, and far below what the stack can take: every
// walk over a file and its objects is recursive.
constexpr int kMaxJsonDepth = 200;
// A root counts as depth 1, so 64 levels pass and the 65th fails. In a scene file that object is
// the 131st open JSON container, so this limit is met before kMaxJsonDepth.
constexpr int kMaxObjectDepth = 64;
// Objects are placed and sized within this many world units; beyond it the
// physics and the camera lose all precision.
constexpr float kMaxTransformValue = 1e6f;

// Both pointers are borrowed. The fields pointer leads into the parsed document, which must stay
// alive and unchanged until LoadAllFields has run.
struct PendingFields {
    Component* component;
    const Json* fields;
    std::string objectPath;
};

// Resolves references while fields load: "res:" names a template under Resources, "@" an object of
// the same file. The roots pointer must be set before the first "@" lookup.
class FileContext : public FieldContext {
public:
    std::vector<GameObject*>* roots = nullptr;

    Json SaveRef(Object* target) override { return SceneLoader::RefToJson(target); }
    bool ChecksRules() const override { return true; }

    // JSON null means no reference. Otherwise the text is split at its last colon:
    // "@Board/Grid:Transform" gives path "Board/Grid" and type "Transform". Without a colon the
    // result is the object itself. An object whose own name holds a colon therefore needs a type
    // after it, or the tail of the name is taken for one.
    Object* LoadRef(const Json& v) override {
        if (v.is_null()) return nullptr;
        if (!v.is_string()) throw FieldError("expected a reference like \"@Path:Type\", found " + Excerpt(v));
        std::string s = v.get<std::string>();
        if (s.rfind("res:", 0) == 0) {
            std::string path = s.substr(4), type;
            size_t colon = path.rfind(':');
            if (colon != std::string::npos) { type = path.substr(colon + 1); path = path.substr(0, colon); }
            GameObject* t = Resources::Load<GameObject>(path);
            if (!t) throw FieldError("no template \"" + path + "\" under Resources");
            if (type.empty()) return t;
            Component* c = t->GetComponent(type);
            if (!c) throw FieldError("template \"" + path + "\" has no component " + type);
            return c;
        }
        if (s.empty() || s[0] != '@') throw FieldError("expected a reference like \"@Path:Type\", found " + Excerpt(v));
        std::string path = s.substr(1), type;
        size_t colon = path.rfind(':');
        if (colon != std::string::npos) { type = path.substr(colon + 1); path = path.substr(0, colon); }
        GameObject* go = Find(path);
        if (!go) throw FieldError("no object \"" + path + "\" in this file");
        if (type.empty()) return go;
        Component* c = go->GetComponent(type);
        if (!c) throw FieldError("object \"" + path + "\" has no component " + type);
        return c;
    }

private:
    // Root names may repeat. A path with a slash moves on to the next root of that name when the
    // rest is not found below the first; a bare name takes the first match.
    GameObject* Find(const std::string& path) {
        size_t slash = path.find('/');
        std::string head = path.substr(0, slash);
        for (GameObject* r : *roots) {
            if (r->name != head) continue;
            if (slash == std::string::npos) return r;
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }
};

// Builds messages such as: level.json: object "Board/Grid", component Transform: unknown field
// "x". Empty parts are left out.
[[noreturn]] void Fail(const std::string& file, const std::string& object, const std::string& component,
                       const std::string& what) {
    std::string msg = file;
    if (!object.empty()) msg += ": object \"" + object + "\"";
    if (!component.empty()) msg += ", component " + component;
    msg += ": " + what;
    throw SceneFileError(msg);
}

// An absent key yields the fallback, which Build sets to the object's current value. A FieldError
// from LoadFloats is turned into a SceneFileError that names the key and the object.
Vector3 ReadVector(const Json& e, const char* key, Vector3 fallback, const std::string& file, const std::string& obj) {
    if (!e.contains(key)) return fallback;
    Vector3 v = fallback;
    try {
        LoadFloats(e[key], &v.x, 2, 3);
    } catch (const FieldError& err) {
        Fail(file, obj, "", std::string("\"") + key + "\": " + err.what());
    }
    for (float part : {v.x, v.y, v.z})
        if (std::fabs(part) > kMaxTransformValue)
            Fail(file, obj, "", std::string("\"") + key + "\": each number must be within +-1e6, found " + Excerpt(e[key]));
    return v;
}

// Serves one BuildRoots call. It gathers the created objects for a rollback and the queued
// settings for LoadAllFields.
class Builder {
public:
    Builder(std::string f) : file(std::move(f)) {}

    // Creates the object first, then its components, then its children, so a parent exists before
    // anything is attached to it. The path serves error messages; while an entry's own name is not
    // known yet, faults are reported under the parent's path.
    GameObject* Build(const Json& e, GameObject* parent, const std::string& parentPath, int depth = 1) {
        if (!e.is_object()) Fail(file, parentPath, "", "an object entry must be a JSON object, found " + Excerpt(e));
        if (depth > kMaxObjectDepth)
            Fail(file, parentPath, "", "objects are nested more than " + std::to_string(kMaxObjectDepth) + " deep");
        if (e.contains("name") && !e["name"].is_string()) Fail(file, parentPath, "", "\"name\" must be a text");
        std::string name = e.value("name", std::string());
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        for (auto& [k, v] : e.items())
            if (!IsKnownKey(k)) Fail(file, path, "", "unknown key \"" + k + "\"");
        GameObject* go = nullptr;
        if (e.contains("template")) {
            if (!e["template"].is_string()) Fail(file, path, "", "\"template\" must be a text");
            GameObject* t = Resources::Load<GameObject>(e["template"].get<std::string>());
            if (!t) Fail(file, path, "", "no template \"" + e["template"].get<std::string>() + "\" under Resources");
            go = World::Instantiate(t, parent ? parent->transform() : nullptr, false, nullptr);
            go->name = name.empty() ? t->name : name;
            // An unnamed entry takes its template's name, so the path is built again: parent
            // "Board" and template "Square" give "Board/Square".
            if (name.empty()) path = parentPath.empty() ? go->name : parentPath + "/" + go->name;
        } else {
            if (name.empty()) Fail(file, parentPath, "", "an object needs a \"name\"");
            go = World::CreateObject(name, parent);
        }
        // Recorded before the rest of the entry is read, so a fault further down still gets this
        // object destroyed.
        created.push_back(go);
        Transform* t = go->transform();
        // The current values serve as fallbacks, so an entry made from a template overrides just
        // the keys it names.
        t->localPosition = ReadVector(e, "position", t->localPosition, file, path);
        Vector3 scale = ReadVector(e, "scale", t->localScale, file, path);
        // Two numbers set a flat scale: [2, 3] becomes (2, 3, 1), whatever z the template had.
        if (e.contains("scale") && e["scale"].size() == 2) scale.z = 1;
        t->localScale = scale;
        if (e.contains("rotation")) {
            const Json& r = e["rotation"];
            // The negated comparison also refuses a NaN, since comparing one gives false.
            if (!r.is_number() || !(std::fabs(r.get<double>()) <= kMaxTransformValue))
                Fail(file, path, "", "\"rotation\" must be a number of degrees within +-1e6, found " + Excerpt(r));
            t->localRotation = r.get<float>();
        }
        if (e.contains("active")) {
            if (!e["active"].is_boolean()) Fail(file, path, "", "\"active\" must be true or false");
            go->SetActive(e["active"].get<bool>());
        }
        if (e.contains("components")) BuildComponents(e["components"], go, path);
        if (e.contains("children")) {
            if (!e["children"].is_array()) Fail(file, path, "", "\"children\" must be a list");
            for (auto& c : e["children"]) Build(c, go, path, depth + 1);
        }
        return go;
    }

    // Needs every tree of the file in place, because Describe may resolve references through the
    // context. Names that Describe did not ask for are left over in UnusedNames, and the first of
    // them is reported as an error, which catches misspelt fields.
    void LoadAllFields(FileContext& ctx) {
        for (auto& p : pending) {
            try {
                Fields f = Fields::Loading(*p.fields, &ctx);
                p.component->Describe(f);
                auto unused = f.UnusedNames();
                if (!unused.empty()) Fail(file, p.objectPath, p.component->TypeName(), "unknown field \"" + unused.front() + "\"");
            } catch (const FieldError& err) {
                Fail(file, p.objectPath, p.component->TypeName(), err.what());
            }
        }
    }

    void DestroyCreated() {
        // Newest first, so children go before the parents they hang on.
        for (auto it = created.rbegin(); it != created.rend(); ++it) World::DestroyImmediate(*it);
    }

    std::string file;
    std::vector<GameObject*> created;

private:
    // The "id" and "comment" keys are accepted, but Build does nothing with them. A new key has to
    // be added here as well as in Build, or files that use it are refused.
    static bool IsKnownKey(const std::string& k) {
        return k == "name" || k == "active" || k == "position" || k == "scale" || k == "rotation" ||
               k == "template" || k == "components" || k == "children" || k == "id" || k == "comment";
    }

    void BuildComponents(const Json& list, GameObject* go, const std::string& path) {
        if (!list.is_array()) Fail(file, path, "", "\"components\" must be a list");
        for (auto& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                Fail(file, path, "", "a component entry needs a \"type\"");
            std::string type = c["type"].get<std::string>();
            const ComponentType* ct = ComponentRegistry::Find(type);
            if (!ct) Fail(file, path, type, "unknown component type");
            // An object already has its Transform, so an entry of that type configures the
            // existing one instead of adding another. The type still has to be found in the
            // registry first.
            Component* comp = (type == "Transform") ? go->transform() : World::AddComponent(go, ct->create());
            if (c.contains("enabled")) {
                if (!c["enabled"].is_boolean()) Fail(file, path, type, "\"enabled\" must be true or false");
                comp->SetEnabled(c["enabled"].get<bool>());
            }
            // Every component is described once, fields or not, so that its
            // rules (a required reference, a number's range) are checked.
            if (c.contains("fields") && !c["fields"].is_object()) Fail(file, path, type, "\"fields\" must be an object");
            pending.push_back({comp, c.contains("fields") ? &c["fields"] : &kNoFields, path});
        }
    }

    std::vector<PendingFields> pending;
    static inline const Json kNoFields = Json::object();
};

// The scene's "requires" list: the component types its code uses without
// asking whether they are there. Read before anything is built, so a fault
// in the list itself costs nothing.
std::vector<std::string> RequiredTypes(const Json& scene, const std::string& file) {
    // A scene without the list requires nothing.
    std::vector<std::string> types;
    if (!scene.contains("requires")) return types;
    const Json& list = scene["requires"];
    if (!list.is_array()) throw SceneFileError(file + ": \"requires\" must be a list of component types");
    for (const Json& entry : list) {
        if (!entry.is_string()) throw SceneFileError(file + ": \"requires\" must be a list of component types");
        std::string type = entry.get<std::string>();
        // Without this check a misspelt type would be reported later as missing from the scene.
        if (!ComponentRegistry::Find(type)) throw SceneFileError(file + ": requires " + type + ", an unknown component type");
        types.push_back(std::move(type));
    }
    return types;
}

// Whether a component of the type sits on an active object of the built
// scene, so that its Awake will run with the others.
bool HoldsActiveComponent(const std::vector<GameObject*>& roots, const std::string& type) {
    for (GameObject* root : roots)
        for (Component* c : root->GetComponentsInChildren<Component>(false))
            if (type == c->TypeName()) return true;
    return false;
}


// The required types are checked once the trees are in place, before their
// settings (which may point at the missing one) and before any Awake: a
// scene that lacks one runs none of its code.
std::vector<GameObject*> BuildRoots(const Json& list, const std::string& file, bool asTemplate,
                                    const std::vector<std::string>& required = {}) {
    Builder b(file);
    std::vector<GameObject*> roots;
    // Each BeginBuild is matched by one EndBuild, on the normal path and in the catch block; a new
    // way out of this function has to keep that.
    World::BeginBuild();
    try {
        for (auto& e : list) roots.push_back(b.Build(e, nullptr, ""));
        for (const std::string& type : required)
            if (!HoldsActiveComponent(roots, type))
                throw SceneFileError(file + ": the scene requires a " + type + " on an active object, and has none");
        FileContext ctx;
        // The context reads the finished list of roots, so it is set up after the build loop.
        ctx.roots = &roots;
        b.LoadAllFields(ctx);
    } catch (...) {
        // The partly built trees are removed while the build is still open. The bare throw keeps
        // the original exception type, so a SceneFileError reaches the caller as one.
        b.DestroyCreated();
        World::EndBuild();
        throw;
    }
    if (asTemplate)
        for (GameObject* r : roots) World::MarkTemplate(r);
    World::EndBuild();
    return roots;
}
}  // namespace

namespace {
// Builds the document as Json::parse does, and refuses anything inside more
// than kMaxJsonDepth open lists and objects. (A parse callback would do the
// same at a cost on every value, which a scene file has tens of thousands of.)
class DepthLimitedBuilder {
public:
    // The file name is kept by reference and must outlive the builder. Passing true makes the
    // library's parser throw on a fault instead of returning false.
    DepthLimitedBuilder(Json& result, const std::string& file) : dom(result, true), file(file) {}
    bool null() { return Inside() && dom.null(); }
    bool boolean(bool v) { return Inside() && dom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Inside() && dom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Inside() && dom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) { return Inside() && dom.number_float(v, s); }
    bool string(std::string& v) { return Inside() && dom.string(v); }
    bool binary(Json::binary_t& v) { return Inside() && dom.binary(v); }
    bool key(std::string& v) { return Inside() && dom.key(v); }
    // The check runs before the count goes up. With 200 containers open a 201st may still start,
    // but any value, key or container inside it throws; an empty one passes. The closing calls
    // skip the check, or that empty container could not be closed.
    bool start_object(std::size_t n) { return Inside() && (++open, dom.start_object(n)); }
    bool start_array(std::size_t n) { return Inside() && (++open, dom.start_array(n)); }
    bool end_object() { return --open, dom.end_object(); }
    bool end_array() { return --open, dom.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        return dom.parse_error(position, token, e);
    }

private:
    bool Inside() const {
        if (open > kMaxJsonDepth)
            throw SceneFileError(file + ": values are nested more than " + std::to_string(kMaxJsonDepth) + " deep");
        return true;
    }
    // This class belongs to the library's internal detail namespace, so a library upgrade may
    // change it.
    nlohmann::detail::json_sax_dom_parser<Json> dom;
    const std::string& file;
    int open = 0;
};

}  // namespace

Json SceneLoader::ReadFile(const std::string& file) {
    std::string text;
    if (!WholeFile::Read(file, text)) throw SceneFileError(file + ": cannot open the file");
    return ParseJson(text, file);
}

Json SceneLoader::ParseJson(const std::string& text, const std::string& file) {
    Json result;
    if (QuickJsonReader::Read(text.data(), text.data() + text.size(), kMaxJsonDepth, result)) return result;
    // Not plain (or not valid): nlohmann's parser reads it and names any fault.
    result = Json();
    DepthLimitedBuilder builder(result, file);
    try {
        // The returned flag can be ignored because faults arrive as exceptions. A depth error from
        // the builder is already a SceneFileError and passes the catch below.
        Json::sax_parse(text, &builder);
    } catch (const nlohmann::json::exception& e) {   // a parse error, or a number past any double
        throw SceneFileError(file + ": not valid JSON (" + e.what() + ")");
    }
    return result;
}

std::vector<GameObject*> SceneLoader::LoadSceneFile(const std::string& file) {
    return LoadSceneJson(ReadFile(file), file);
}

std::vector<GameObject*> SceneLoader::LoadSceneJson(const Json& scene, const std::string& file) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw SceneFileError(file + ": a scene file needs an \"objects\" list");
    // RequiredTypes runs as an argument, so a fault in that list is thrown before BeginBuild.
    return BuildRoots(scene["objects"], file, false, RequiredTypes(scene, file));
}

GameObject* SceneLoader::LoadTemplateFile(const std::string& file) {
    // A template file holds a single object, so it is wrapped in a list of one to go through
    // BuildRoots. Build returns an object or throws, so front() has an element to give. The list
    // lives until BuildRoots returns, as the queued field pointers need.
    Json list = Json::array();
    list.push_back(ReadFile(file));
    return BuildRoots(list, file, true).front();
}

// Writes the forms that LoadRef reads. Resource paths are tried first, so a template is saved as
// "res:" and its path and not as an object of the scene.
Json SceneLoader::RefToJson(const Object* target) {
    if (!target) return Json();
    std::string res = Resources::PathOf(target);
    if (!res.empty()) return "res:" + res;
    if (auto* go = dynamic_cast<const GameObject*>(target)) {
        std::string ref = "@";   // appended, not prefixed: GCC 12 warns falsely on "@" + text here
        return ref += go->Path();
    }
    if (auto* c = dynamic_cast<const Component*>(target)) {
        // A component is located through its object, then its type name is added: a Transform on
        // Board/Grid becomes "@Board/Grid:Transform", or "res:" with the template's path when the
        // object belongs to one.
        std::string r = Resources::PathOf(c->gameObject());
        std::string base = r.empty() ? "@" + c->gameObject()->Path() : "res:" + r;
        return base + ":" + c->TypeName();
    }
    // A target that is neither a resource, an object nor a component is saved as null.
    return Json();
}
