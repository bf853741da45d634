#pragma once

#include "foundation/events/listener_list.h"
#include "foundation/events/my_event_type.h"

namespace game {

/// The process-wide event bus. A callback is `this, &Class::Method`, `this, [this](int value) { ... }`, a function or
/// a delegate; one whose owner is gone is dropped. Its parameters are the payload that `MyEventType` lists for the key.
/// The bus outlives every caller, so it refuses a closure with captures that has no owner.
class EventCenter {
public:
    template <class... Callback>
    static void Addlistener(MyEventType eventType, Callback... callback) {
        ListenersOf(eventType).Add(Owned(eventType, EventListener::Of(std::move(callback)...)));
    }

    /// The callback hears the next broadcast only. It cannot be removed before that.
    template <class... Callback>
    static void AddlistenerOnce(MyEventType eventType, Callback... callback) {
        ListenersOf(eventType).AddOnce(Owned(eventType, EventListener::Of(std::move(callback)...)));
    }

    /// Removes the last callback with that owner and method. To remove a closure, add and remove it as one `Action`.
    template <class... Callback>
    static void Removelistener(MyEventType eventType, Callback... callback) {
        ListenersOf(eventType).Remove(*EventListener::Of(std::move(callback)...));
    }

    /// Calls the listeners in order; none can stop the others. A payload of other types than theirs logs an error and
    /// calls nobody.
    template <class... A>
    static void Broadcast(MyEventType eventType, A... payload) {
        ListenersOf(eventType).Broadcast(kPayloadSignature<A...>, Args{Any(std::move(payload))...});
    }

private:
    static ListenerList& ListenersOf(MyEventType eventType);
    /// Throws for an ownerless closure.
    static Shared<EventListener> Owned(MyEventType eventType, Shared<EventListener> listener);
};

}  // namespace game
