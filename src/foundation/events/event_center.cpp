#include "foundation/events/event_center.h"

#include "foundation/events/event_component.h"

namespace game {

ListenerList& EventCenter::ListenersOf(MyEventType eventType) {
    // Never destroyed: objects may still remove their listeners while the process ends.
    static auto& bus = *new EventComponent<MyEventType>();
    return bus.ListenersOf(eventType);
}

}  // namespace game
