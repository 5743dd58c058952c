#pragma once
// Defen: the score popup's sprites, one per number of lines cleared at once.
// A settings holder on the "df" resource; the board picks the sprite.
//
//   ScoreSpriteFor(n)   add10Score .. add40Score for n = 1 .. 4; null otherwise
//                       (the popup then keeps the resource's own sprite)
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/render/Sprite.h"

class Defen : public Component {
    COMPONENT(Defen)
public:
    Ref<Sprite> add10Score, add20Score, add30Score, add40Score;
    // Never shown: five or more lines at once show the resource's own sprite.
    Ref<Sprite> add50Score, add60Score, add70Score, add80Score;

    Sprite* ScoreSpriteFor(int xiaochuCount) const;

    void Describe(Fields& f) override;
};
