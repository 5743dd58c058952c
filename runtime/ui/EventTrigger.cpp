/*
 * Registers the component and binds its three events to scene field names.
 */
#include "runtime/ui/EventTrigger.h"

#include "runtime/core/Fields.h"

REGISTER_COMPONENT(EventTrigger)

void EventTrigger::Describe(Fields& f) {
    f("onPointerDown", onPointerDown);
    f("onPointerUp", onPointerUp);
    f("onPointerClick", onPointerClick);
}
