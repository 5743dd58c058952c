#include "board/Defen.h"

#include "core/Fields.h"

REGISTER_COMPONENT(Defen)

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
