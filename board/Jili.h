#pragma once
// Jili: the praise sprites shown after clearing two to four lines at once.
// A settings holder on the "jili" resource; the board picks the sprite.
//
//   PraiseSpriteFor(n)   nice, great, perfect for n = 2, 3, 4; null otherwise
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/render/Sprite.h"

class Jili : public Component {
    COMPONENT(Jili)
public:
    Ref<Sprite> good;   // never shown: a single line earns no praise
    Ref<Sprite> nice, great, perfect;

    Sprite* PraiseSpriteFor(int xiaochuCount) const;

    void Describe(Fields& f) override;
};
