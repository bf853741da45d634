#include "foundation/events/event_center.h"

#include "foundation/events/event_component.h"

namespace game {

namespace {

// Never destroyed: objects may still remove their listeners while the process ends.
EventComponent<MyEventType>& Bus() {
    static auto& bus = *new EventComponent<MyEventType>();
    return bus;
}

RESETS_STATIC_STATE("EventCenter", [] { Bus() = {}; });

}  // namespace

ListenerList& EventCenter::ListenersOf(MyEventType eventType) { return Bus().ListenersOf(eventType); }

}  // namespace game
