#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

NAMED_ENUM(PointerEvent, Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel, Submit);

/// The families of pointer events. `Press` is down and up, `Hover` enter and exit.
enum class Gesture { Hover, Press, Click, Drag, Wheel, Submit };

/// A finger or the mouse at the time of an event. Positions are pixels from the bottom left of the screen.
struct PointerData {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since its last event.
    Vec2 pressPosition;
    Vec2 wheel;  ///< In notches; y is positive away from the player.
    bool dragging = false;
    Ref<SceneObject> hit;  ///< The front-most object under it.
};

/// Makes a component hear the pointer. Its object's rectangle then stops the pointer, with or without a graphic.
/// An event goes to the nearest object, from the one that was hit upwards, with an enabled handler of its gesture.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool Handles(Gesture gesture) const = 0;
    /// False leaves a drag that starts this way to a handler further up, if there is one.
    virtual bool WantsDrag(const PointerData&) const { return true; }
    /// A cover that hands clicks on to a control beneath it names that control, which then counts as uncovered.
    virtual Ref<SceneObject> PassesClicksTo() const { return nullptr; }

    virtual void OnPointerEnter(const PointerData&) {}
    virtual void OnPointerExit(const PointerData&) {}
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnPointerClick(const PointerData&) {}
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
    virtual void OnWheel(const PointerData&) {}
    virtual void OnSubmit(const PointerData&) {}
};

/// Turns the platform's input into events, at the start of each frame.
namespace Pointers {

/// Every object that would stop a pointer there, front first.
std::vector<Ref<SceneObject>> HitsAt(Vec2 screen);
/// The object, or its nearest ancestor, that handles the gesture.
Ref<SceneObject> HandlerOf(Ref<SceneObject> object, Gesture gesture);
/// Hands an event to the handlers of just that object. Returns whether it has any.
bool Deliver(Ref<SceneObject> target, PointerEvent event, const PointerData& data = {});

/// Switching input off ends every press and drag without a click.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Handles the current input, for when no frames run.
void Dispatch();

}  // namespace Pointers

/// Hands chosen pointer events to callbacks.
class EventTrigger : public Component, public PointerHandler {
public:
    /// A pointer event and what it calls.
    struct Entry {
        PointerEvent event = PointerEvent::Click;
        Action<const PointerData&> callback;
    };

    bool Handles(Gesture gesture) const override;
    void OnPointerEnter(const PointerData& data) override { Raise(PointerEvent::Enter, data); }
    void OnPointerExit(const PointerData& data) override { Raise(PointerEvent::Exit, data); }
    void OnPointerDown(const PointerData& data) override { Raise(PointerEvent::Down, data); }
    void OnPointerUp(const PointerData& data) override { Raise(PointerEvent::Up, data); }
    void OnPointerClick(const PointerData& data) override { Raise(PointerEvent::Click, data); }
    void OnBeginDrag(const PointerData& data) override { Raise(PointerEvent::BeginDrag, data); }
    void OnDrag(const PointerData& data) override { Raise(PointerEvent::Drag, data); }
    void OnEndDrag(const PointerData& data) override { Raise(PointerEvent::EndDrag, data); }
    void OnWheel(const PointerData& data) override { Raise(PointerEvent::Wheel, data); }
    void OnSubmit(const PointerData& data) override { Raise(PointerEvent::Submit, data); }

    std::vector<Entry> entries;

private:
    void Raise(PointerEvent event, const PointerData& data) const;
};

}  // namespace engine
