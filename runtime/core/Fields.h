#pragma once
// Fields: the one description of a component's settings and click handlers.
//
//   void Describe(Fields& f) override {
//       f("rowsCount", rowsCount);
//       f("gridPiece", gridPiece);                        // a Ref<GridPiece>
//       f.Method("OnPlayButtonClick", &MainMenuGUI::OnPlayButtonClick);
//   }
//
// The same call serves these uses, chosen by the mode:
//   Load        JSON -> fields (scene files, templates)
//   Save        fields -> JSON (the state dump)
//   CopyFrom    a component's copy: each field the copy names takes the value
//               of the same field of the original, an object of the same class
//   Gather      notes where each field of a record lives (the first half of its copy)
//   Copy        copies the gathered fields value by value into the copy (its second half)
//   FindMethod  looks a handler up by name, for events wired in scene data
// A copy is the same as saving the original to JSON and loading it into the
// copy, without the JSON: each codec's Copy gives what Load(Save(v)) gives.
// CopyFrom walks only the copy's Describe, which names the same fields as the
// original's would: a Describe names the same fields, in the same order, for
// every object of its class. A described value that does not live inside the
// object (a local made in Describe) cannot be copied so; such a component is
// copied through JSON.
// A scene or template file may also be held to rules on a field, which
// loading a file checks (whether the field is given or left at its default)
// and copies and dumps ignore:
//       f("rowsCount", rowsCount, InRange{8, 64});
//       f("gridPiece", gridPiece, Required{});
// How references and resources appear in the JSON is left to a FieldContext:
// a scene file names objects by path ("@Board/Container:GridPiecesContainer"),
// a copy by instance id so references inside the copied tree can be remapped.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/Asset.h"
#include "runtime/core/Event.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Resources.h"
#include "runtime/core/ScratchList.h"

using Json = nlohmann::json;

// A field value that does not fit its field; the message names the field.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual Json SaveRef(Object* target) = 0;         // null target gives JSON null
    virtual Object* LoadRef(const Json& value) = 0;   // throws FieldError when it names nothing
    virtual bool ChecksRules() const { return false; }   // files do; copies do not
    // A copy: what LoadRef(SaveRef(target)) gives, without the JSON.
    virtual Object* CopyRef(Object* target) { return target ? LoadRef(SaveRef(target)) : nullptr; }
};

// The copy's Describe did not walk the same fields as the original's.
struct FieldCopyMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A reference that must name an object: without it the component cannot work.
struct Required {};
// A number the game relies on staying within [min, max].
struct InRange {
    double min, max;
};

template <class T, class = void> struct FieldCodec;

class Fields {
public:
    enum class Mode { Load, Save, CopyFrom, Gather, Copy, FindMethod };
    using Invoker = std::function<void(Object* target, const Json& args)>;
    using CopyFunction = void (*)(const void* original, void* copy, FieldContext& context);
    struct GatheredField {
        const char* name;
        const void* value;
        CopyFunction copy;
    };

    Fields(Mode m, Json& d, FieldContext* c) : mode(m), data(d), context(c) {}
    // Load from data that is only read (a parsed file), without a copy of it.
    static Fields Loading(const Json& data, FieldContext* c);
    // Gather: fields outside [owner, owner + ownerSize) make Gathered() false.
    static Fields Gathering(const void* owner, size_t ownerSize, FieldContext* c);
    // Copy: walks the copy's fields along a gathering of the original.
    static Fields Copying(const std::vector<GatheredField>& from, FieldContext* c);
    // CopyFrom: `original` and `copy` are whole objects of the same class, `size` bytes long.
    // A field outside the copy throws FieldCopyMismatch.
    static Fields CopyingFrom(const void* original, void* copy, size_t size, FieldContext* c);
    bool Gathered() const { return gatherComplete; }
    const std::vector<GatheredField>& GatheredFields() const { return gathered.list; }
    // Copy: every gathered field was met.
    bool CopiedAll() const { return copyIndex == copyFrom->size(); }

    template <class T> Fields& operator()(const char* name, T& value);
    template <class T> Fields& operator()(const char* name, T& value, Required);
    template <class T> Fields& operator()(const char* name, T& value, InRange range);
    template <class C, class... A> Fields& Method(const char* name, void (C::*method)(A...));

    Mode GetMode() const { return mode; }
    FieldContext& Context() { return *context; }
    // Load: names present in the data that no field took (a typo in a scene file).
    std::vector<std::string> UnusedNames() const;

    // FindMethod: the handler wanted, and what was found.
    std::string wantedMethod;
    Invoker foundMethod;

private:
    Fields(const void* owner, size_t ownerSize, FieldContext* c);
    Fields(const std::vector<GatheredField>& from, FieldContext* c);
    Fields(const void* original, void* copy, size_t size, FieldContext* c);
    bool ChecksRules() const { return mode == Mode::Load && context && context->ChecksRules(); }
    static Json& NoData();
    template <class T> static void CopyField(const void* original, void* copy, FieldContext& c);

    Mode mode;
    Json& data;
    FieldContext* context;
    ScratchList<const Json*> used;      // Load: the values a field took
    const char* ownerBegin = nullptr;   // Gather: the record; CopyFrom: the original
    size_t ownerSize = 0;
    char* copyBegin = nullptr;          // CopyFrom
    bool gatherComplete = true;
    ScratchList<GatheredField> gathered;
    const std::vector<GatheredField>* copyFrom = nullptr;
    size_t copyIndex = 0;
};

// Calls a handler described by `target` (a component, or a GameObject's
// SetActive) with arguments given as JSON. False when there is no such handler.
bool InvokeDescribedMethod(Object* target, const std::string& method, const Json& args);
bool HasDescribedMethod(Object* target, const std::string& method);

// ---- codecs ---------------------------------------------------------------

// A value as an error message shows it: its JSON text, cut short.
inline std::string Excerpt(const Json& j) {
    std::string text = j.dump();
    return text.size() <= 80 ? text : text.substr(0, 77) + "...";
}

template <class T> concept Describable = requires(T& t, Fields& f) { t.Describe(f); };

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static Json Save(const T& v, FieldContext&) { return v; }
    static void Copy(const T& from, T& to, FieldContext&) { to = from; }
    static void Load(const Json& j, T& v, FieldContext&) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) { v = j.get<bool>(); return; }
            if (j.is_number_integer()) { v = j != 0; return; }
            throw FieldError("expected true or false, found " + Excerpt(j));
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) throw FieldError("expected a whole number, found " + Excerpt(j));
            // Read wide and compared, so 2^31 is refused rather than wrapped to a negative int.
            const bool fits = j.is_number_unsigned()
                                  ? j.get<unsigned long long>() <= (unsigned long long)std::numeric_limits<T>::max()
                                  : j.get<long long>() >= (long long)std::numeric_limits<T>::min() &&
                                        j.get<long long>() <= (long long)std::numeric_limits<T>::max();
            if (!fits) throw FieldError("the whole number " + Excerpt(j) + " is out of range");
            v = j.get<T>();
        } else {
            if (!j.is_number()) throw FieldError("expected a number, found " + Excerpt(j));
            const double wide = j.get<double>();
            if (!std::isfinite(wide) || std::fabs(wide) > (double)std::numeric_limits<T>::max())
                throw FieldError("the number " + Excerpt(j) + " is out of range");
            v = static_cast<T>(wide);
        }
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Json Save(const T& v, FieldContext&) { return (int)v; }
    static void Copy(const T& from, T& to, FieldContext&) { to = (T)(int)from; }
    static void Load(const Json& j, T& v, FieldContext&) {
        if (!j.is_number_integer()) throw FieldError("expected a whole number, found " + Excerpt(j));
        v = (T)j.get<int>();
    }
};

template <> struct FieldCodec<std::string> {
    static Json Save(const std::string& v, FieldContext&) { return v; }
    static void Copy(const std::string& from, std::string& to, FieldContext&) { to = from; }
    static void Load(const Json& j, std::string& v, FieldContext&) {
        if (!j.is_string()) throw FieldError("expected a text, found " + Excerpt(j));
        v = j.get<std::string>();
    }
};

Json SaveFloats(const float* v, int n);
void LoadFloats(const Json& j, float* v, int minCount, int maxCount);

template <> struct FieldCodec<Vector2> {
    static Json Save(const Vector2& v, FieldContext&) { return SaveFloats(&v.x, 2); }
    static void Load(const Json& j, Vector2& v, FieldContext&) { LoadFloats(j, &v.x, 2, 2); }
    static void Copy(const Vector2& from, Vector2& to, FieldContext&) { to = from; }
};
template <> struct FieldCodec<Vector3> {
    static Json Save(const Vector3& v, FieldContext&) { return SaveFloats(&v.x, 3); }
    static void Load(const Json& j, Vector3& v, FieldContext&) { LoadFloats(j, &v.x, 2, 3); }
    static void Copy(const Vector3& from, Vector3& to, FieldContext&) { to = from; }
};
template <> struct FieldCodec<Color> {
    static Json Save(const Color& v, FieldContext&) { return SaveFloats(&v.r, 4); }
    static void Load(const Json& j, Color& v, FieldContext&);   // [r,g,b(,a)] or "#RRGGBB(AA)"
    static void Copy(const Color& from, Color& to, FieldContext&) { to = from; }
};

// A found object made to fit the field's type: a GameObject field takes the
// object of a named component; a component field takes the component of that
// type on a named object.
template <class T> T* AdaptRef(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* go = dynamic_cast<GameObject*>(o)) return go;
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
        return nullptr;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<T>();
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject()->GetComponent<T>();
        return nullptr;
    } else {
        return dynamic_cast<T*>(o);
    }
}

template <class T> struct FieldCodec<Ref<T>> {
    static Json Save(const Ref<T>& r, FieldContext& c) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            T* a = r.get();
            if (!a) return Json();
            // An asset made in code has no path: it travels by identity (copies only).
            return a->resourcePath.empty() ? c.SaveRef(a) : Json(a->resourcePath);
        } else {
            return c.SaveRef(r.get());
        }
    }
    static void Load(const Json& j, Ref<T>& r, FieldContext& c) {
        if (j.is_null()) { r = nullptr; return; }
        if constexpr (std::is_base_of_v<Asset, T>) {
            if (j.is_object()) {
                r = dynamic_cast<T*>(c.LoadRef(j));
                return;
            }
            if (!j.is_string()) throw FieldError("expected a resource path, found " + Excerpt(j));
            T* a = Resources::Load<T>(j.get<std::string>());
            if (!a) throw FieldError("no resource \"" + j.get<std::string>() + "\"");
            r = a;
        } else {
            Object* o = c.LoadRef(j);
            T* t = AdaptRef<T>(o);
            if (!t) throw FieldError(Excerpt(j) + " has no " + TypeNameOf() );
            r = t;
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, FieldContext& c) {
        T* target = from.get();
        if (!target) { to = nullptr; return; }
        if constexpr (std::is_base_of_v<Asset, T>) {
            // A loaded resource is the one its path names; one made in code travels by identity.
            if (!target->resourcePath.empty()) { to = target; return; }
            to = dynamic_cast<T*>(c.CopyRef(target));
        } else {
            T* t = AdaptRef<T>(c.CopyRef(target));
            if (!t) throw FieldError("a copied reference has no " + TypeNameOf());
            to = t;
        }
    }
    static std::string TypeNameOf() {
        if constexpr (requires { T::kTypeName; }) return T::kTypeName;
        else return "object of the wanted type";
    }
};

template <class T> void CopyByCodec(const T& from, T& to, FieldContext& c);

template <class T> struct FieldCodec<std::vector<T>> {
    static void Copy(const std::vector<T>& from, std::vector<T>& to, FieldContext& c) {
        to.clear();
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyByCodec(from[i], to[i], c);
    }
    static Json Save(const std::vector<T>& v, FieldContext& c) {
        Json a = Json::array();
        for (auto& e : v) a.push_back(FieldCodec<T>::Save(e, c));
        return a;
    }
    static void Load(const Json& j, std::vector<T>& v, FieldContext& c) {
        if (!j.is_array()) throw FieldError("expected a list, found " + Excerpt(j));
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::Load(j[i], v[i], c);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
};

// Plain records with a Describe of their own are nested JSON objects.
template <class T> struct FieldCodec<T, std::enable_if_t<Describable<T> && !std::is_base_of_v<Object, T>>> {
    static void Copy(const T& from, T& to, FieldContext& c) {
        Fields gather = Fields::Gathering(&from, sizeof(T), &c);
        const_cast<T&>(from).Describe(gather);
        if (gather.Gathered()) {
            try {
                Fields copy = Fields::Copying(gather.GatheredFields(), &c);
                to.Describe(copy);
                if (copy.CopiedAll()) return;
            } catch (const FieldCopyMismatch&) {
            }
        }
        Load(Save(from, c), to, c);
    }
    static Json Save(const T& v, FieldContext& c) {
        Json out = Json::object();
        Fields f(Fields::Mode::Save, out, &c);
        const_cast<T&>(v).Describe(f);
        return out;
    }
    static void Load(const Json& j, T& v, FieldContext& c) {
        if (!j.is_object()) throw FieldError("expected an object, found " + Excerpt(j));
        Fields f = Fields::Loading(j, &c);
        v.Describe(f);
        auto unused = f.UnusedNames();
        if (!unused.empty()) throw FieldError("unknown field \"" + unused.front() + "\"");
    }
};

// Events: copied through JSON, which also checks each listener's handler.
// Persistent listeners as [{"target": "@Path:Type", "method": "Name", "args": [...]}].
template <class... A> struct FieldCodec<Event<A...>> {
    static Json Save(const Event<A...>& e, FieldContext& c) {
        Json a = Json::array();
        for (auto& l : e.persistent)
            a.push_back({{"target", c.SaveRef(l.target.GetObject())}, {"method", l.method}, {"args", l.args}});
        return a;
    }
    static void Load(const Json& j, Event<A...>& e, FieldContext& c) {
        if (!j.is_array()) throw FieldError("expected a list of listeners, found " + Excerpt(j));
        e.persistent.clear();
        for (auto& entry : j) {
            if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") || !entry["method"].is_string())
                throw FieldError("a listener needs \"target\" and \"method\", found " + Excerpt(entry));
            PersistentListener l;
            l.target.Reset(c.LoadRef(entry["target"]));
            l.method = entry["method"].get<std::string>();
            l.args = entry.value("args", Json::array());
            if (!l.args.is_array()) throw FieldError("listener \"args\" must be a list");
            if (!HasDescribedMethod(l.target.GetObject(), l.method))
                throw FieldError(Excerpt(entry["target"]) + " has no handler \"" + l.method + "\"");
            e.persistent.push_back(std::move(l));
        }
    }
};

// ---- Fields members -------------------------------------------------------

// Load(Save(v)) through the codec's own Copy where it has one, else through JSON.
template <class T> void CopyByCodec(const T& from, T& to, FieldContext& c) {
    if constexpr (requires { FieldCodec<T>::Copy(from, to, c); }) {
        FieldCodec<T>::Copy(from, to, c);
    } else {
        FieldCodec<T>::Load(FieldCodec<T>::Save(from, c), to, c);
    }
}

template <class T> void Fields::CopyField(const void* original, void* copy, FieldContext& c) {
    CopyByCodec(*static_cast<const T*>(original), *static_cast<T*>(copy), c);
}

template <class T> Fields& Fields::operator()(const char* name, T& value) {
    if (mode == Mode::CopyFrom) {
        char* at = reinterpret_cast<char*>(&value);
        if (at < copyBegin || at + sizeof(T) > copyBegin + ownerSize) throw FieldCopyMismatch(name);
        const T& from = *reinterpret_cast<const T*>(ownerBegin + (at - copyBegin));
        try {
            CopyByCodec(from, value, *context);
        } catch (const FieldError& e) {
            throw FieldError(std::string("field \"") + name + "\": " + e.what());
        }
    } else if (mode == Mode::Gather) {
        const char* at = reinterpret_cast<const char*>(&value);
        if (at < ownerBegin || at + sizeof(T) > ownerBegin + ownerSize) gatherComplete = false;
        gathered.list.push_back({name, &value, &CopyField<T>});
    } else if (mode == Mode::Copy) {
        if (copyIndex >= copyFrom->size()) throw FieldCopyMismatch(name);
        const GatheredField& from = (*copyFrom)[copyIndex++];
        // Both walks pass the same name constant, unless the class differs.
        if (from.copy != &CopyField<T> || (from.name != name && std::strcmp(from.name, name) != 0))
            throw FieldCopyMismatch(name);
        try {
            from.copy(from.value, &value, *context);
        } catch (const FieldError& e) {
            throw FieldError(std::string("field \"") + name + "\": " + e.what());
        }
    } else if (mode == Mode::Save) {
        data[name] = FieldCodec<T>::Save(value, *context);
    } else if (mode == Mode::Load) {
        auto it = data.find(name);
        if (it == data.end()) return *this;
        used.list.push_back(&*it);
        try {
            FieldCodec<T>::Load(*it, value, *context);
        } catch (const FieldError& e) {
            throw FieldError(std::string("field \"") + name + "\": " + e.what());
        } catch (const nlohmann::json::exception& e) {
            throw FieldError(std::string("field \"") + name + "\": " + e.what());
        }
    }
    return *this;
}

template <class T> Fields& Fields::operator()(const char* name, T& value, Required) {
    (*this)(name, value);
    if (ChecksRules() && !value) throw FieldError(std::string("field \"") + name + "\": must name an object");
    return *this;
}

template <class T> Fields& Fields::operator()(const char* name, T& value, InRange range) {
    (*this)(name, value);
    if (ChecksRules() && (value < range.min || value > range.max)) {
        auto text = [](double d) { return d == std::floor(d) && std::fabs(d) < 1e15 ? Json((long long)d).dump() : Json(d).dump(); };
        throw FieldError(std::string("field \"") + name + "\": must be from " + text(range.min) + " to " +
                         text(range.max) + ", found " + Json(value).dump());
    }
    return *this;
}

namespace fields_detail {
// An argument written in scene data that does not fit the handler's
// parameter passes the parameter's default, as a missing one does.
template <class V> V ArgAt(const Json& args, size_t i) {
    using D = std::decay_t<V>;
    if (i >= args.size()) return D{};
    if constexpr (std::is_arithmetic_v<D>) {
        const Json& a = args[i];
        if (a.is_number_float() && !(std::fabs(a.get<double>()) <= (double)std::numeric_limits<D>::max())) return D{};
    }
    try {
        return args[i].get<D>();
    } catch (const nlohmann::json::exception&) {
        return D{};
    }
}
template <class C, class... A, size_t... I>
void Call(C* target, void (C::*method)(A...), const Json& args, std::index_sequence<I...>) {
    (target->*method)(ArgAt<A>(args, I)...);
}
}

template <class C, class... A> Fields& Fields::Method(const char* name, void (C::*method)(A...)) {
    if (mode == Mode::FindMethod && !foundMethod && wantedMethod == name) {
        foundMethod = [method](Object* target, const Json& args) {
            if (auto* c = dynamic_cast<C*>(target))
                fields_detail::Call(c, method, args, std::index_sequence_for<A...>{});
        };
    }
    return *this;
}

