#pragma once

#include "foundation/events/event_listener.h"

namespace game {

/// The listeners of one key of an event bus, all with one payload signature.
class ListenerList {
public:
    explicit ListenerList(std::string keyName) : keyName(std::move(keyName)) {}

    /// Throws if the key is in use with another signature.
    void Add(Shared<EventListener> listener);
    /// The listener is called by the next broadcast and then removes itself.
    void AddOnce(Shared<EventListener> listener);
    /// Removes the last equal listener. Throws if the key is in use with another signature.
    void Remove(const EventListener& listener);
    /// Calls a copy of the list, each listener under its own guard.
    void Broadcast(PayloadSignature signature, const Args& payload);

private:
    class OnceListener;

    // The checks that come before every add and every remove.
    void ListenerCourse(const EventListener& listener) const;
    void RemoveListener(const EventListener& listener) const;

    void DropOrphans();
    bool Accepts(PayloadSignature signature) const;
    std::string SignatureName() const;

    std::string keyName;
    std::vector<Shared<EventListener>> listeners;
    bool inUse = false;  ///< From the first add until the last listener has left.
};

}  // namespace game
