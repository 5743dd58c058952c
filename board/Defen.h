#pragma once
// Defen: the score popup's sprites, one per number of lines cleared at once.
// A settings holder on the "df" resource; the board picks the sprite.
#include "core/Component.h"
#include "core/Ref.h"
#include "render/Sprite.h"

class Defen : public Component {
    COMPONENT(Defen)
public:
    Ref<Sprite> add10Score, add20Score, add30Score, add40Score;
    Ref<Sprite> add50Score, add60Score, add70Score, add80Score;

    void Describe(Fields& f) override;
};
