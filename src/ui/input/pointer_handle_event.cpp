/*
 * Keeps one flag for a running press and one for a running drag, and changes it before the
 * listeners of that start or end are told. `Update` repeats `OnDownUnderway` while the press flag
 * is up, and `Interrupt` uses both to report what was cut short.
 */
#include "ui/input/pointer_handle_event.h"

namespace game {

REGISTER_COMPONENT(PointerHandleEvent);

void PointerHandleEvent::RemoveAllEvent() {
    for (auto* list : {&OnDown, &OnUp, &OnEnter, &OnExit, &OnBeginDragEvent, &OnEndDragEvent, &OnDragEvent}) {
        list->Clear();
    }
    // Apart from the loop because its listeners take another argument type.
    OnInterrupt.Clear();
}

// With no listener the flags stay up, so `OnDownUnderway` goes on until the pointer's release.
void PointerHandleEvent::Interrupt() {
    if (TriggerDown && OnInterrupt) {
        OnInterrupt(PointerInterruptType::InterruptDown);
        TriggerDown = false;
    }
    if (TriggerDrag && OnInterrupt) {
        OnInterrupt(PointerInterruptType::InterruptDrag);
        TriggerDrag = false;
    }
}

bool PointerHandleEvent::Handles(Gesture gesture) const {
    return gesture == Gesture::Press || gesture == Gesture::Hover || gesture == Gesture::Drag;
}

void PointerHandleEvent::OnPointerDown(const PointerData& data) {
    TriggerDown = true;
    OnDown(data);
}

void PointerHandleEvent::OnPointerUp(const PointerData& data) {
    TriggerDown = false;
    OnUp(data);
}

void PointerHandleEvent::OnBeginDrag(const PointerData& data) {
    TriggerDrag = true;
    OnBeginDragEvent(data);
}

void PointerHandleEvent::OnEndDrag(const PointerData& data) {
    TriggerDrag = false;
    OnEndDragEvent(data);
}

void PointerHandleEvent::Update() {
    if (TriggerDown) OnDownUnderway();
}

void PointerHandleEvent::OnApplicationFocus(bool focused) {
    if (!focused) Interrupt();
}

}  // namespace game
