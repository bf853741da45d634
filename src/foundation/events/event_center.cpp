/*
 * Keeps one event table for the whole process and hands out the listener list of a key, made on
 * first request; `Owned` checks each listener before it is added.
 */
#include "foundation/events/event_center.h"

#include "foundation/events/event_component.h"

namespace game {

namespace {

// Never destroyed: objects may still remove their listeners while the process ends.
EventComponent<MyEventType>& Bus() {
    static auto& bus = *new EventComponent<MyEventType>();
    return bus;
}

// Empties the table in place, so the reference that `Bus` returns stays valid.
RESETS_STATIC_STATE("EventCenter", [] { Bus() = {}; });

}  // namespace

ListenerList& EventCenter::ListenersOf(MyEventType eventType) { return Bus().ListenersOf(eventType); }

Shared<EventListener> EventCenter::Owned(MyEventType eventType, Shared<EventListener> listener) {
    if (listener->IsOwnerless()) {
        throw Error(
            Format("a closure without an owner cannot listen to {0} on the process-wide bus: give it one, as in "
                   "`this, [this] {{ ... }}`",
                   eventType));
    }
    return listener;
}

}  // namespace game
