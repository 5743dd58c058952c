/*
 * Converts between local and world space by walking up the parent chain, and orders siblings.
 * World values are not cached: they are worked out again from the local fields on each call, so
 * the cost grows with depth. Parent links are changed through World::Reparent, and the order of
 * roots is kept by World too.
 */
#include "runtime/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}

// Scale comes first, then rotation, then the offset: local (1, 0, 0) with scale 2, rotation 90 and
// position (5, 0, 0) gives (5, 2, 0) in the parent.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vector3 inParent = Rotate(scaled, localRotation) + localPosition;
    return parentTransform ? parentTransform->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, outermost parent first. An axis scaled to 0 gives 0 instead of
// dividing by zero, so its coordinate cannot be recovered.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
    Vector3 unrotated = Rotate(inParent - localPosition, -localRotation);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y), safeDiv(unrotated.z, localScale.z)};
}

Vector3 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    return localRotation + (parentTransform ? parentTransform->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parentTransform ? parentTransform->rotation() : 0.0f);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate under a turned child of
// an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 p = parentTransform ? parentTransform->lossyScale() : Vector3::one();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    if (newParent && newParent->IsChildOf(this)) return;   // would make a loop
    // Read before Reparent, since all three depend on the old parent link.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    World::Reparent(gameObject(), newParent ? newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        // World scale 2 under a parent of scale 4 becomes local 0.5.
        localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
}

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    // The first child with the name decides; a later namesake is not tried if the rest of the path
    // fails.
    for (Transform* c : children)
        if (c->gameObject()->name == head)
            return slash == std::string::npos ? c : c->Find(path.substr(slash + 1));
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return World::RootIndexOf(gameObject());
    auto& s = parentTransform->children;
    return (int)(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) { World::SetRootIndex(gameObject(), index); return; }
    auto& s = parentTransform->children;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so with three children the last place is 2.
    index = std::clamp(index, 0, (int)s.size());
    s.insert(s.begin() + index, const_cast<Transform*>(this));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == other) return true;
    return false;
}
