/*
 * Holds the listeners of one event key and keeps them to a single payload signature, set by the
 * first listener in the list. Adding and broadcasting first drop listeners whose owner is gone, so
 * a dead one cannot tie the key to its signature. `AddOnce` wraps a listener in one that leaves
 * through the same `Remove` that outside callers use.
 */
#include "foundation/events/listener_list.h"

#include <algorithm>

namespace game {

namespace {

// Gives `(string)` for one text and `()` for an event without payload; used in error messages.
std::string NameOf(PayloadSignature signature) {
    std::vector<std::string> names;
    for (const std::type_info* type : signature) {
        names.push_back(*type == typeid(std::string) ? "string" : ClassName(*type));
    }
    return "(" + Join(names, ", ") + ")";
}

}  // namespace

/// Calls another listener and then leaves the list that it is in. It equals only itself.
class ListenerList::OnceListener final : public EventListener {
public:
    OnceListener(ListenerList& list, Shared<EventListener> inner) : list(list), inner(std::move(inner)) {}

    PayloadSignature Signature() const override { return inner->Signature(); }
    // Identity, not the wrapped callback, decides, so `Call` takes out exactly this wrapper even
    // if the same callback was added twice.
    bool SameAs(const EventListener& other) const override { return this == &other; }
    bool IsAlive() const override { return inner->IsAlive(); }
    bool IsOwnerless() const override { return inner->IsOwnerless(); }

    void Call(const Args& payload) const override {
        // One that takes a payload and throws stays for the next broadcast.
        if (payload.Empty()) {
            Guard(list.keyName, [&] { inner->Call(payload); });
        } else {
            inner->Call(payload);
        }
        // The snapshot in `Broadcast` still holds this wrapper, so it survives its own removal
        // from the list.
        list.Remove(*this);
    }

private:
    ListenerList& list;
    Shared<EventListener> inner;
};

void ListenerList::Add(Shared<EventListener> listener) {
    DropOrphans();
    ListenerCourse(*listener);
    inUse = true;
    if (listener->IsAlive()) listeners.push_back(std::move(listener));
}

void ListenerList::AddOnce(Shared<EventListener> listener) {
    Add(MakeShared<OnceListener>(*this, std::move(listener)));
}

void ListenerList::Remove(const EventListener& listener) {
    if (!inUse) return;
    RemoveListener(listener);
    // With listeners a, b, a, removing a erases the third. `std::next(last).base()` turns the
    // reverse iterator into a forward one to the same element; without the step it would point one
    // past it.
    const auto last =
        std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& other) { return other->SameAs(listener); });
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    inUse = !listeners.empty();
}

void ListenerList::Broadcast(PayloadSignature signature, const Args& payload) {
    DropOrphans();
    if (!inUse) return;
    if (listeners.empty() || !Accepts(signature)) {
        Log::Error(Format("广播事件错误：事件{0}对应的委托具有不同的类型,应是{1}", keyName, SignatureName()));
        return;
    }
    // A listener may add or remove others on this key meanwhile: one added waits for the next
    // broadcast, one removed is still called in this one.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) Guard(keyName, [&] { listener->Call(payload); });
}

void ListenerList::ListenerCourse(const EventListener& listener) const {
    if (Accepts(listener.Signature())) return;
    throw Error(Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}", keyName,
                       SignatureName(), NameOf(listener.Signature())));
}

void ListenerList::RemoveListener(const EventListener& listener) const {
    if (listeners.empty()) throw Error(Format("移除监听错误：事件{0}没有对应的委托", keyName));
    if (Accepts(listener.Signature())) return;
    throw Error(Format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                       keyName, SignatureName(), NameOf(listener.Signature())));
}

void ListenerList::DropOrphans() {
    const auto dropped = std::erase_if(listeners, [](const auto& listener) { return !listener->IsAlive(); });
    if (dropped > 0) inUse = !listeners.empty();
}

bool ListenerList::Accepts(PayloadSignature signature) const {
    if (listeners.empty()) return true;
    const PayloadSignature own = listeners.front()->Signature();
    // Compares the type objects themselves, not their addresses, and both ends are given so that
    // signatures of different length never match.
    return std::equal(own.begin(), own.end(), signature.begin(), signature.end(),
                      [](const auto* a, const auto* b) { return *a == *b; });
}

std::string ListenerList::SignatureName() const {
    return listeners.empty() ? "" : NameOf(listeners.front()->Signature());
}

}  // namespace game
