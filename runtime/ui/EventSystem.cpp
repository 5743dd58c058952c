/*
 * Turns touches into down, up and click calls on UI components. Began raycasts, finds the handlers
 * and stores them per finger; Ended takes that record out, delivers the up and perhaps a click.
 * The finger map is shared by the whole file and holds Refs, since a pressed object may be
 * destroyed while the finger is still down.
 */
#include "runtime/ui/EventSystem.h"

#include <map>
#include <vector>

#include "runtime/core/Fatal.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Transform.h"
#include "runtime/engine/Engine.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/GraphicRaycaster.h"
#include "runtime/ui/PointerEvents.h"

namespace {
struct FingerState {
    Ref<GameObject> press;        // got the down event (or holds the click handler)
    Ref<GameObject> clickTarget;  // the click handler found where the finger went down
    Vector2 pressPosition;
};

std::map<int, FingerState>& Fingers() {
    static std::map<int, FingerState> fingers;
    return fingers;
}

// Climbs from the hit object to the nearest one with an active, enabled I. A touch on a button's
// label thus reaches the button, and a disabled handler lets the search go on to its parents.
template <class I> GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->Components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
    return nullptr;
}

GameObject* HitObject(Vector2 screen) {
    Graphic* g = GraphicRaycaster::Raycast(screen);
    return g ? g->gameObject() : nullptr;
}

// A handler may destroy or disable objects, even the next handler's: each one
// is looked at again just before it is called.
template <class I, class F> void Deliver(GameObject* go, F call) {
    if (!go) return;
    // The handlers are gathered first so that a call which changes the object's components cannot
    // upset the loop over them.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components())
        if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            call(dynamic_cast<I*>(c));
        } catch (const SceneFileError& e) {
            Fatal::Record(e.what());
        } catch (const std::exception& e) {
            // An exception ends only the handler that threw it; the remaining ones still get the
            // event.
            Debug::LogError(std::string("UI event on ") + go->Path() + ": " + e.what());
        }
    }
}

PointerEventData DataFor(const Touch& t, const FingerState& s) {
    PointerEventData d;
    d.pointerId = t.fingerId;
    d.position = t.position;
    d.pressPosition = s.pressPosition;
    d.pointerPress = s.press.get();
    return d;
}

void Began(const Touch& t) {
    GameObject* hit = HitObject(t.position);
    FingerState s;
    s.pressPosition = t.position;
    // Down and click handlers are sought separately and may be different objects, such as a child
    // that takes the press inside a parent that takes the click.
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    s.clickTarget = FindHandler<IPointerClickHandler>(hit);
    s.press = down ? down : s.clickTarget.get();
    // Stored before delivery, so PressedObject already answers for this finger inside a down
    // handler.
    Fingers()[t.fingerId] = s;
    Deliver<IPointerDownHandler>(down, [&](IPointerDownHandler* h) { h->OnPointerDown(DataFor(t, s)); });
}

void Ended(const Touch& t, bool cancelled) {
    auto it = Fingers().find(t.fingerId);
    if (it == Fingers().end()) return;
    FingerState s = it->second;
    // Removed before any handler runs, so the finger no longer counts as held and a handler that
    // calls Reset cannot invalidate an iterator still in use.
    Fingers().erase(it);
    PointerEventData d = DataFor(t, s);
    Deliver<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    // Tested after the up event, so a cancelled finger still releases what it pressed.
    if (cancelled || !s.clickTarget) return;
    // The raycast is made after the up handlers have run, so it sees their changes. Handlers are
    // compared, not graphics: pressing a button's label and releasing on its icon still clicks.
    if (FindHandler<IPointerClickHandler>(HitObject(t.position)) != s.clickTarget.get()) return;
    Deliver<IPointerClickHandler>(s.clickTarget.get(), [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
}

// Fingers the input no longer reports (its state was reset) are let go quietly.
void ForgetVanished() {
    for (auto it = Fingers().begin(); it != Fingers().end();) {
        bool present = false;
        for (const Touch& t : Input::touches()) present = present || t.fingerId == it->first;
        // Erasing from a map invalidates that iterator, so the loop continues from the one erase
        // returns.
        it = present ? std::next(it) : Fingers().erase(it);
    }
}

class EventSystemModule final : public EngineModule {
public:
    void AfterInput() override { EventSystem::ProcessInput(); }
    void Shutdown() override { EventSystem::Reset(); }
};

EventSystemModule module;
bool installed = false;
}  // namespace

void EventSystem::Install() {
    // Keeps the module from being added twice, which would process each touch twice a frame.
    if (installed) return;
    Engine::AddModule(&module);
    installed = true;
}

void EventSystem::Uninstall() {
    if (!installed) return;
    Engine::RemoveModule(&module);
    installed = false;
    // Held fingers are dropped so that a later Install does not begin with old presses.
    Reset();
}

bool EventSystem::IsInstalled() { return installed; }

void EventSystem::ProcessInput() {
    std::vector<Touch> touches = Input::touches();   // a handler may queue more input
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Began) Began(t);
        else if (t.phase == TouchPhase::Ended) Ended(t, false);
        else if (t.phase == TouchPhase::Canceled) Ended(t, true);
    }
    // Runs last, so fingers that ended this frame have already had their events.
    ForgetVanished();
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return GraphicRaycaster::Raycast(t.position) != nullptr;
    return false;
}

GameObject* EventSystem::PressedObject(int fingerId) {
    auto it = Fingers().find(fingerId);
    return it == Fingers().end() ? nullptr : it->second.press.get();
}

void EventSystem::Reset() { Fingers().clear(); }
