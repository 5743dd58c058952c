#include "board/Jili.h"

#include "core/Fields.h"

REGISTER_COMPONENT(Jili)

void Jili::Describe(Fields& f) {
    f("good", good);
    f("nice", nice);
    f("great", great);
    f("perfect", perfect);
}
