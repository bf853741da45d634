#pragma once

#include "engine/widgets/pointer.h"
#include "foundation/prelude.h"

namespace game {

/// A cover that lets one click through to one control beneath it: the tutorial's highlighted button.
class EventPermeate : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { fields("m_target", m_target); }

    void SetTarget(Ref<SceneObject> target) { m_target = target; }

    bool Handles(Gesture gesture) const override { return gesture == Gesture::Click; }
    Ref<SceneObject> PassesClicksTo() const override { return m_target; }
    void OnPointerClick(const PointerData& data) override;

    /// Cleared by the click that reaches it, which also broadcasts `GuideTargetClicked`.
    Ref<SceneObject> m_target;

private:
    void PassEvent(const PointerData& data, PointerEvent event);
};

}  // namespace game
