/*
 * Maps the number of lines cleared at once to a popup sprite and binds eight sprite fields to
 * their setting names, though the lookup hands out just the first four.
 */
#include "board/Defen.h"

#include "runtime/core/Fields.h"

REGISTER_COMPONENT(Defen)

Sprite* Defen::ScoreSpriteFor(int xiaochuCount) const {
    switch (xiaochuCount) {
        case 1: return add10Score;
        case 2: return add20Score;
        case 3: return add30Score;
        case 4: return add40Score;
        default: return nullptr;
    }
}

void Defen::Describe(Fields& f) {
    f("add10Score", add10Score);
    f("add20Score", add20Score);
    f("add30Score", add30Score);
    f("add40Score", add40Score);
    f("add50Score", add50Score);
    f("add60Score", add60Score);
    f("add70Score", add70Score);
    f("add80Score", add80Score);
}
