/*
 * Turns a finger, a scripted direction or the keys into axes within a unit circle and raises the
 * events of a move. The area's pointer calls only store the finger; the stick reads it in
 * `Update`, where it moves the thumb and starts, continues or ends the move. `moving` ties these
 * together: `Rest` does nothing unless it is set.
 */
#include "engine/widgets/joystick.h"

#include "engine/debug_gui/debug_gui.h"
#include "engine/platform/input.h"
#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"

namespace engine {

REGISTER_COMPONENT(Joystick);
REGISTER_COMPONENT(JoystickArea);

namespace {

struct ScriptedStick : System {
    Vec2 direction;
};

// Only a way longer than 1 is shortened: (3, 4) becomes (0.6, 0.8), but (0.3, 0.4) stays, and zero
// stays zero.
Vec2 WithinCircle(Vec2 way) { return way / std::max(Length(way), 1.f); }

}  // namespace

void Joystick::Hold(Vec2 direction) { Engine::Get<ScriptedStick>().direction = direction; }

void Joystick::Describe(Fields& fields) {
    fields("onMoveStart", boundCalls);
    fields("reach", reach);
    fields("activated", activated);
    fields("alwaysVisible", alwaysVisible);
}

void Joystick::Awake() {
    home = Rectangle()->AnchoredPosition();
    SetVisible(visible || alwaysVisible);
}

void Joystick::OnDisable() {
    finger.reset();
    Rest();
}

float Joystick::ThumbDistance() const { return Length(axes) * reach; }

void Joystick::SetActivated(bool value) {
    if (std::exchange(activated, value) && !value) Rest();
}

void Joystick::SetVisible(bool value) {
    visible = value;
    Object()->GetOrAddComponent<CanvasGroup>()->alpha = visible;
}

void Joystick::SetAlwaysVisible(bool value) {
    alwaysVisible = value;
    if (value) SetVisible(true);
}

void Joystick::ResetCurve() { SetAxes({}); }

void Joystick::SetAxes(Vec2 value) {
    axes = value;
    if (Object()->ChildCount() > 0) Object()->Child(0)->SetLocalPosition({axes * reach, 0});
}

void Joystick::Rest() {
    if (!std::exchange(moving, false)) return;
    SetAxes({});
    Rectangle()->SetAnchoredPosition(home);
    SetVisible(visible && alwaysVisible);
}

/// A finger goes before a script, and that before the keys.
Vec2 Joystick::WantedAxes() {
    if (finger && finger->dragging) {
        // Both points are turned into the parent's units before they are compared; with a reach of
        // 80, a finger 40 to the right of its press gives 0.5.
        const auto area = RectTransform::Of(*Object()->Parent());
        const Vec2 origin = area->ScreenToLocal(finger->pressPosition);
        Object()->SetLocalPosition({origin, 0});
        return WithinCircle((area->ScreenToLocal(finger->position) - origin) / reach);
    }
    const Vec2 scripted = Engine::Get<ScriptedStick>().direction;
    const Vec2 keys = DebugGui::Get().IsTyping() ? Vec2(0) : Input::DirectionKeys();
    return WithinCircle(scripted != Vec2(0) ? scripted : keys);
}

void Joystick::Update() {
    if (!activated) return;
    const Vec2 wanted = WantedAxes();
    // A finger dragged back to where it pressed gives zero but still holds the move.
    if (wanted == Vec2(0) && !(finger && finger->dragging)) {
        if (!moving) return;
        // Resting first lets listeners find zero axes and no move.
        Rest();
        return onMoveEnd();
    }

    SetAxes(wanted);
    if (!std::exchange(moving, true)) {
        SetVisible(true);
        boundCalls();
        onMoveStart();
    }
    // A listener of the start may have deactivated the stick, and then `moving` is false again.
    if (moving) onMove(axes);
}

void JoystickArea::OnPointerDown(const PointerData& data) {
    const auto stick = Stick();
    // The first finger keeps the stick until it is lifted.
    if (stick && !stick->finger) stick->finger = data;
}

void JoystickArea::OnDrag(const PointerData& data) {
    const auto stick = Stick();
    if (stick && stick->finger && stick->finger->id == data.id) stick->finger = data;
}

void JoystickArea::OnPointerUp(const PointerData& data) {
    const auto stick = Stick();
    if (stick && stick->finger && stick->finger->id == data.id) stick->finger.reset();
}

}  // namespace engine
