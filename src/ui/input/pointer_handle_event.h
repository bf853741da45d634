#pragma once

#include "engine/widgets/pointer.h"
#include "foundation/prelude.h"

namespace game {

NAMED_ENUM(PointerInterruptType, InterruptDown, InterruptDrag);

/// Turns the pointer's events on one element into listener lists, and reports a press or drag that is cut short.
class PointerHandleEvent : public Component, public PointerHandler {
public:
    using OnPointerDownHandle = Event<const PointerData&>;
    using OnPointerUpHandle = OnPointerDownHandle;
    using OnPointerEnterHandle = OnPointerDownHandle;
    using OnPointerExitHandle = OnPointerDownHandle;
    using OnBeginDragHandle = OnPointerDownHandle;
    using OnEndDragHandle = OnPointerDownHandle;
    using OnDragHandle = OnPointerDownHandle;
    using OnInterruptHandle = Event<PointerInterruptType>;

    void RemoveAllOnDownEvent() { OnDown.Clear(); }
    void RemoveAllOnUpEvent() { OnUp.Clear(); }
    void RemoveAllOnEnterEvent() { OnEnter.Clear(); }
    void RemoveAllOnExitEvent() { OnExit.Clear(); }
    void RemoveAllOnBeginDragEvent() { OnBeginDragEvent.Clear(); }
    void RemoveAllOnEndDragEvent() { OnEndDragEvent.Clear(); }
    void RemoveAllOnDragEvent() { OnDragEvent.Clear(); }
    void RemoveAllOnInterruptEvent() { OnInterrupt.Clear(); }
    /// Leaves `OnDownUnderway`.
    void RemoveAllEvent();

    /// Ends the press, then the drag, if anyone listens for that. Losing the focus and being disabled do this.
    void Interrupt();

    bool Handles(Gesture gesture) const override;
    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void OnPointerEnter(const PointerData& data) override { OnEnter(data); }
    void OnPointerExit(const PointerData& data) override { OnExit(data); }
    void OnBeginDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override { OnDragEvent(data); }

    OnPointerDownHandle OnDown;
    OnPointerUpHandle OnUp;
    OnPointerEnterHandle OnEnter;
    OnPointerExitHandle OnExit;
    OnBeginDragHandle OnBeginDragEvent;
    OnEndDragHandle OnEndDragEvent;
    OnDragHandle OnDragEvent;
    OnInterruptHandle OnInterrupt;
    Action<> OnDownUnderway;  ///< In every frame of a press.

private:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDisable() override { Interrupt(); }

    bool TriggerDown = false;
    bool TriggerDrag = false;
};

}  // namespace game
