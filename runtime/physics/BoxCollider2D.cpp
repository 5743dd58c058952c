/*
 * Turns the box's size and offset into world units using the object's scale; rotation is left to
 * the base class.
 */
#include <cmath>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/physics/Collider2D.h"

REGISTER_COMPONENT(BoxCollider2D)

ColliderShape BoxCollider2D::Shape() const {
    Vector3 scale = transform()->lossyScale();
    // A mirrored scale moves the centre across but keeps the half size positive: size 2 at scale
    // -3 gives 3.
    return {{offset.x * scale.x, offset.y * scale.y},
            {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2}};
}

void BoxCollider2D::Describe(Fields& f) {
    f("size", size);
    f("offset", offset);
}
