#pragma once
// Jili: the praise sprites shown after clearing two to four lines at once.
// A settings holder on the "jili" resource; the board picks the sprite.
//
//   PraiseSpriteFor(n)   nice, great, perfect for n = 2, 3, 4; null otherwise
#include "core/Component.h"
#include "core/Ref.h"
#include "render/Sprite.h"

class Jili : public Component {
    COMPONENT(Jili)
public:
    Ref<Sprite> good;   // never shown: a single line earns no praise
    Ref<Sprite> nice, great, perfect;

    Sprite* PraiseSpriteFor(int xiaochuCount) const;

    void Describe(Fields& f) override;
};
