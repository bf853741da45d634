/*
 * Relays a click to the target if the target is among the objects under the pointer, and otherwise
 * drops it.
 */
#include "ui/input/event_permeate.h"

#include "foundation/events/event_center.h"

namespace game {

REGISTER_COMPONENT(EventPermeate);

void EventPermeate::OnPointerClick(const PointerData& data) {
    PassEvent(data, PointerEvent::Submit);
    PassEvent(data, PointerEvent::Click);
}

void EventPermeate::PassEvent(const PointerData& data, PointerEvent event) {
    if (!m_target || !Contains(Pointers::HitsAt(data.position), m_target)) return;
    // Emptied before delivery, so a target that a listener sets meanwhile is kept.
    Pointers::Deliver(std::exchange(m_target, nullptr), event, data);
    EventCenter::Broadcast(MyEventType::GuideTargetClicked);
}

}  // namespace game
