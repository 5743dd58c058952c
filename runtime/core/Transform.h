#pragma once
// Transform: position, scale and rotation about z, and the object hierarchy.
//   localPosition / localScale / localRotation (degrees about z)
//   position() / SetPosition()      world space
//   SetParent(parent, worldPositionStays = true)
//   childCount(), GetChild(i), Find(name), SetSiblingIndex(i)
//   TransformPoint / InverseTransformPoint
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"

class Transform final : public Component {
    COMPONENT(Transform)
public:
    Vector3 localPosition;
    Vector3 localScale = Vector3::one();
    float localRotation = 0;   // degrees, counter-clockwise about z

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;    // world rotation in degrees
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Transform* parent() const { return parentTransform; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return (int)children.size(); }
    Transform* GetChild(int i) const { return children[i]; }
    const std::vector<Transform*>& Children() const { return children; }
    Transform* Find(const std::string& childName) const;   // direct children, or a "a/b" path
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;          // itself counts

private:
    friend class World;
    friend struct WorldAccess;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};
