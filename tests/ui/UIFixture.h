#pragma once
// UI tests: a canvas on the headless 720 x 1280 screen and helpers to add
// elements to it; touches go through the real input queue with Tap().
#include "runtime/core/Fields.h"
#include "tests/render/RenderFixture.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

class UIFixture : public RenderFixture {
protected:
    // Scene-file settings for one component, with no references to resolve.
    struct NoReferences : FieldContext {
        Json SaveRef(Object*) override { return nullptr; }
        Object* LoadRef(const Json&) override { throw FieldError("no references here"); }
    };
    static std::vector<std::string> LoadFields(Component* c, const std::string& json) {
        Json data = Json::parse(json);
        NoReferences refs;
        Fields f(Fields::Mode::Load, data, &refs);
        c->Describe(f);
        return f.UnusedNames();
    }

    static Canvas* AddCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // An element of `size` whose centre is `offset` from its parent's centre.
    static RectTransform* AddRect(const char* name, Component* parent, Vector2 size, Vector2 offset = {}) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = offset;
        return rt;
    }

    static Image* AddImage(const char* name, Component* parent, Vector2 size, Vector2 offset = {},
                           Color color = Color::white()) {
        auto* img = AddRect(name, parent, size, offset)->gameObject()->AddComponent<Image>();
        img->color = color;
        return img;
    }

    static Button* AddButton(const char* name, Component* parent, Vector2 size, Vector2 offset = {}) {
        return AddImage(name, parent, size, offset)->gameObject()->AddComponent<Button>();
    }
};
