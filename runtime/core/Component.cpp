/*
 * Passes a component's requests on to its owner object, the world and the routine scheduler.
 * transform, name and FailSetting use the owner unchecked, so the component must already be
 * attached; isActiveAndEnabled and StartCoroutine also cope with a null owner.
 */
#include "runtime/core/Component.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Fatal.h"
#include "runtime/core/Log.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"

Component::~Component() = default;

Transform* Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name; }

void Component::SetEnabled(bool value) { World::SetComponentEnabled(this, value); }

bool Component::isActiveAndEnabled() const { return isEnabled && owner && owner->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) {
    // isEnabled is not tested: a disabled component on an active object is not refused here.
    if (!owner || !owner->activeInHierarchy() || IsDestroyRequested()) {
        Debug::LogError(std::string("Coroutine couldn't be started because the game object '") +
                        (owner ? owner->name : std::string("?")) + "' is inactive!");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    // A handle whose routine belongs to another component is ignored, so a component stops only
    // its own routines here.
    if (routine.State() && routine.State()->owner == this) RoutineScheduler::Stop(routine.State());
}

void Component::StopAllCoroutines() { RoutineScheduler::StopAllOf(this); }

void Component::FailSetting(const std::string& what) const {
    throw SceneFileError(SceneManager::FileOf(SceneManager::GetActiveSceneName()) + ": object \"" +
                         gameObject()->Path() + "\", component " + TypeName() + ": " + what);
}
