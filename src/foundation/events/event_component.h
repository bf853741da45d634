#pragma once

#include <map>

#include "foundation/events/listener_list.h"

namespace game {

/// An event bus as an ordinary object, keyed by a text, a number or a named enumeration. It works like `EventCenter`.
template <class EventType>
class EventComponent {
public:
    template <class... Callback>
    void Addlistener(const EventType& eventType, Callback... callback) {
        ListenersOf(eventType).Add(EventListener::Of(std::move(callback)...));
    }

    template <class... Callback>
    void Removelistener(const EventType& eventType, Callback... callback) {
        ListenersOf(eventType).Remove(*EventListener::Of(std::move(callback)...));
    }

    template <class... A>
    void Broadcast(const EventType& eventType, A... payload) {
        ListenersOf(eventType).Broadcast(kPayloadSignature<A...>, Args{Any(std::move(payload))...});
    }

private:
    friend class EventCenter;

    ListenerList& ListenersOf(const EventType& eventType) {
        const auto found = EventTable.find(eventType);
        if (found != EventTable.end()) return found->second;
        return EventTable.try_emplace(eventType, ToText(eventType)).first->second;
    }

    std::map<EventType, ListenerList> EventTable;
};

}  // namespace game
