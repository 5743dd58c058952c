/*
 * Supplies the parts of the field walk that need no template: number lists and colours, the setup
 * of the copying walks, and handler lookup by name. A handler is found by running the component's
 * own Describe in FindMethod mode. The copying walks keep pointers to what they are given, so the
 * objects and the gathering must outlive the Fields.
 */
#include "runtime/core/Fields.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "runtime/core/ThreadOwn.h"

Json SaveFloats(const float* v, int n) {
    Json a = Json::array();
    for (int i = 0; i < n; ++i) a.push_back(v[i]);
    return a;
}

// Entries past the end of a shorter list keep their old values: a Vector3 given two numbers keeps
// its z. A bad entry throws after earlier ones have been written.
void LoadFloats(const Json& j, float* v, int minCount, int maxCount) {
    if (!j.is_array() || (int)j.size() < minCount || (int)j.size() > maxCount)
        throw FieldError("expected a list of " + std::to_string(minCount) +
                         (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, found " + Excerpt(j));
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw FieldError("expected numbers, found " + Excerpt(j));
        const double wide = j[i].get<double>();
        // Checked while still a double, because casting a value beyond float's range is undefined;
        // 1e39 is refused here.
        if (!std::isfinite(wide) || std::fabs(wide) > FLT_MAX) throw FieldError("the number " + Excerpt(j[i]) + " is out of range");
        v[i] = static_cast<float>(wide);
    }
}

void FieldCodec<Color>::Load(const Json& j, Color& c, FieldContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        int n = 0;
        // Six digits fill three values and leave a at 255, so "#FF8000" loads as about (1, 0.5, 0,
        // 1). Any other length leaves n at 0 and is refused below.
        if (s.size() == 7 || s.size() == 9) n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
        if (n < 3) throw FieldError("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\", found " + Excerpt(j));
        c = Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
        return;
    }
    float v[4] = {1, 1, 1, 1};
    LoadFloats(j, v, 3, 4);
    c = Color(v[0], v[1], v[2], v[3]);
}

// Matches by the address of each value the Load walk took, so call it after Describe, with the
// data unchanged.
std::vector<std::string> Fields::UnusedNames() const {
    std::vector<std::string> out;
    if (data.is_object())
        for (auto& [k, v] : data.items())
            if (std::find(used.list.begin(), used.list.end(), &v) == used.list.end()) out.push_back(k);
    return out;
}

// Load never writes to its data.
Fields Fields::Loading(const Json& data, FieldContext* c) { return Fields(Mode::Load, const_cast<Json&>(data), c); }

namespace {
Fields::Invoker FindMethod(Object* target, const std::string& method) {
    if (dynamic_cast<GameObject*>(target)) {
        if (method == "SetActive")
            return [](Object* t, const Json& args) {
                // A number is true unless 0; a missing argument or one of another kind gives
                // false.
                bool v = !args.empty() && (args[0].is_boolean() ? args[0].get<bool>() : args[0].is_number() && args[0] != 0);
                static_cast<GameObject*>(t)->SetActive(v);
            };
        return {};
    }
    auto* c = dynamic_cast<Component*>(target);
    if (!c) return {};
    Json none = Json::object();
    // The null context suffices because this mode converts no field. The handler found holds just
    // the method pointer, so it outlives f.
    Fields f(Fields::Mode::FindMethod, none, nullptr);
    f.wantedMethod = method;
    c->Describe(f);
    return f.foundMethod;
}
}

bool HasDescribedMethod(Object* target, const std::string& method) { return (bool)FindMethod(target, method); }

bool InvokeDescribedMethod(Object* target, const std::string& method, const Json& args) {
    auto invoke = FindMethod(target, method);
    if (!invoke) return false;
    invoke(target, args);
    return true;
}

// Each thread's own (ThreadOwn.h says why not a thread_local): the first
// scene's build meets it first.
Json& Fields::NoData() { return ThreadOwn<Json, struct NoDataTag>::Get(); }

Fields::Fields(const void* owner, size_t size, FieldContext* c)
    : mode(Mode::Gather), data(NoData()), context(c), ownerBegin(static_cast<const char*>(owner)), ownerSize(size) {}

Fields Fields::Gathering(const void* owner, size_t size, FieldContext* c) { return Fields(owner, size, c); }

Fields::Fields(const std::vector<GatheredField>& from, FieldContext* c)
    : mode(Mode::Copy), data(NoData()), context(c), copyFrom(&from) {}

Fields Fields::Copying(const std::vector<GatheredField>& from, FieldContext* c) { return Fields(from, c); }

// One size serves both objects: a field 16 bytes into the copy is read 16 bytes into the original.
Fields::Fields(const void* original, void* copy, size_t size, FieldContext* c)
    : mode(Mode::CopyFrom), data(NoData()), context(c), ownerBegin(static_cast<const char*>(original)), ownerSize(size),
      copyBegin(static_cast<char*>(copy)) {}

Fields Fields::CopyingFrom(const void* original, void* copy, size_t size, FieldContext* c) {
    return Fields(original, copy, size, c);
}
