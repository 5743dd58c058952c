#pragma once
// Jili: the praise sprites shown after clearing two to four lines at once.
// A settings holder on the "jili" resource; the board picks the sprite.
#include "core/Component.h"
#include "core/Ref.h"
#include "render/Sprite.h"

class Jili : public Component {
    COMPONENT(Jili)
public:
    Ref<Sprite> good, nice, great, perfect;

    void Describe(Fields& f) override;
};
