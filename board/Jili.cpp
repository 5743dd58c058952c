/*
 * Chooses a praise sprite from the cleared-line count, without clamping: five lines get null, not
 * the sprite for four.
 */
#include "board/Jili.h"

#include "runtime/core/Fields.h"

REGISTER_COMPONENT(Jili)

Sprite* Jili::PraiseSpriteFor(int xiaochuCount) const {
    switch (xiaochuCount) {
        case 2: return nice;
        case 3: return great;
        case 4: return perfect;
        default: return nullptr;
    }
}

void Jili::Describe(Fields& f) {
    f("good", good);
    f("nice", nice);
    f("great", great);
    f("perfect", perfect);
}
