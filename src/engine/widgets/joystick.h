#pragma once

#include <optional>

#include "engine/scene/named_calls.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

/// The on-screen stick; its first child is the thumb. A finger or the mouse in its `JoystickArea` moves it, and so do
/// WASD and the arrow keys.
class Joystick : public Widget {
public:
    /// Holds every stick that way, now and in later scenes, until it is called with zero. For scripted play.
    static void Hold(Vec2 direction);

    void Describe(Fields& fields) override;

    /// Each from -1 to 1, and together no longer than 1; y is up.
    Vec2 Axes() const { return axes; }
    /// From the middle, in its own units.
    float ThumbDistance() const;
    bool IsMoving() const { return moving; }

    bool IsActivated() const { return activated; }
    /// A deactivated stick rests and raises nothing, not even the end of a move that was under way.
    void SetActivated(bool value);
    /// Taking the stick shows it, and letting go hides it unless it is always visible. This overrules both for now.
    void SetVisible(bool value);
    bool IsVisible() const { return visible; }
    void SetAlwaysVisible(bool value);
    /// Puts the axes and the thumb back to zero without ending the move.
    void ResetCurve();

    Event<> onMoveStart;
    Event<Vec2> onMove;  ///< In every frame of a move.
    Event<> onMoveEnd;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    friend class JoystickArea;

    void Update() override;
    Vec2 WantedAxes();
    void SetAxes(Vec2 value);
    void Rest();

    NamedCalls boundCalls;  ///< A template's "onMoveStart".
    float reach = 80;       ///< How far the thumb travels.
    bool activated = true;
    bool alwaysVisible = false;
    bool visible = false;
    bool moving = false;
    Vec2 axes;
    Vec2 home;
    std::optional<PointerData> finger;
};

/// Where the stick, a child of its object, can be taken. The stick jumps to the finger.
class JoystickArea : public Widget, public PointerHandler {
public:
    bool Handles(Gesture gesture) const override { return gesture == Gesture::Press || gesture == Gesture::Drag; }
    void OnPointerDown(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;

private:
    Ref<Joystick> Stick() const { return Object()->GetComponentInChildren<Joystick>(Among::All); }
};

}  // namespace engine
