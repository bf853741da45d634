/*
 * Turns the platform's pointer input into calls on the components of scene objects. `BeginFrame`
 * passes each input to `Handle`, which updates that pointer's data, finds what it hits, refreshes
 * the hover and then presses, moves or releases. Receivers are found by walking up from the hit
 * object, and `Deliver` picks the method to call from `kRoutes`. What was pressed, clicked or
 * dragged is kept per pointer id, so a release goes to the objects the press chose, wherever the
 * pointer is by then.
 */
#include "engine/widgets/pointer.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/platform/input.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/sheet.h"

namespace engine {

REGISTER_COMPONENT(EventTrigger);

namespace {

constexpr float kDragThreshold = 12;  ///< In reference units.

struct Route {
    Gesture gesture;
    void (PointerHandler::*method)(const PointerData&);
};

/// In the order of `PointerEvent`.
constexpr Route kRoutes[] = {
    {Gesture::Hover, &PointerHandler::OnPointerEnter}, {Gesture::Hover, &PointerHandler::OnPointerExit},
    {Gesture::Press, &PointerHandler::OnPointerDown},  {Gesture::Press, &PointerHandler::OnPointerUp},
    {Gesture::Click, &PointerHandler::OnPointerClick}, {Gesture::Drag, &PointerHandler::OnBeginDrag},
    {Gesture::Drag, &PointerHandler::OnDrag},          {Gesture::Drag, &PointerHandler::OnEndDrag},
    {Gesture::Wheel, &PointerHandler::OnWheel},        {Gesture::Submit, &PointerHandler::OnSubmit},
};

// Indexes by the enum's value, so `kRoutes` needs one row per event, in the same order as
// `PointerEvent`.
const Route& RouteOf(PointerEvent event) { return kRoutes[static_cast<int>(event)]; }

std::vector<Ref<PointerHandler>> HandlersOn(const SceneObject& object, Gesture gesture) {
    auto handlers = object.GetComponents<PointerHandler>();
    std::erase_if(handlers, [gesture](const Ref<PointerHandler>& handler) {
        return !handler.As<Component>()->IsActiveAndEnabled() || !handler->Handles(gesture);
    });
    return handlers;
}

/// From the object upwards.
std::vector<Ref<SceneObject>> EveryHandlerOf(Ref<SceneObject> object, Gesture gesture) {
    // Each round finds the nearest handler at or above the object, stores it and carries on from
    // its parent, until none is left.
    std::vector<Ref<SceneObject>> found;
    while ((object = Pointers::HandlerOf(object, gesture))) found.push_back(std::exchange(object, object->Parent()));
    return found;
}

// Picks the nearest object whose drag handlers all want this drag. With a sideways list inside an
// upright one, an upward pull skips the inner list and goes to the outer. If nobody wants it, the
// nearest candidate gets it anyway.
Ref<SceneObject> DragTarget(Ref<SceneObject> hit, const PointerData& data) {
    const auto candidates = EveryHandlerOf(hit, Gesture::Drag);
    for (const Ref<SceneObject>& candidate : candidates) {
        const auto wantsIt = [&](const Ref<PointerHandler>& handler) { return handler->WantsDrag(data); };
        if (std::ranges::all_of(HandlersOn(*candidate, Gesture::Drag), wantsIt)) return candidate;
    }
    return candidates.empty() ? nullptr : candidates.front();
}

}  // namespace

std::vector<Ref<SceneObject>> Pointers::HitsAt(Vec2 screen) {
    std::vector<Ref<SceneObject>> hits;
    if (DebugGui::Get().Covers(screen)) return hits;
    for (const SheetNode& node : Engine::Get<Canvases>().Nodes()) {
        if (node.IsHitAt(screen)) hits.push_back(node.object);
    }
    // The nodes come back to front, while callers take the first hit as the front-most.
    std::ranges::reverse(hits);
    return hits;
}

Ref<SceneObject> Pointers::HandlerOf(Ref<SceneObject> object, Gesture gesture) {
    while (object && HandlersOn(*object, gesture).empty()) object = object->Parent();
    return object;
}

// The handlers are collected before the first call, so one that is disabled by an earlier handler
// still hears this event.
bool Pointers::Deliver(Ref<SceneObject> target, PointerEvent event, const PointerData& data) {
    if (!target) return false;
    const Route& route = RouteOf(event);
    const auto handlers = HandlersOn(*target, route.gesture);
    for (const Ref<PointerHandler>& handler : handlers) {
        Guard(target->Name(), [&] { (*handler.*route.method)(data); });
    }
    return !handlers.empty();
}

void Pointers::SetEnabled(bool enabled) { Engine::Get<PointerRouter>().SetEnabled(enabled); }
bool Pointers::IsEnabled() { return Engine::Get<PointerRouter>().IsEnabled(); }
void Pointers::Dispatch() { Engine::Get<PointerRouter>().BeginFrame(); }

void PointerRouter::BeginFrame() {
    // Loops over a copy, because handlers run inside the loop. `enabled` is tested for each input,
    // so a handler that switches input off also drops the rest of this frame's.
    for (const PointerInput& input : std::vector(Input::PointerEvents())) {
        if (enabled) Handle(input);
    }
    if (enabled) return;
    for (auto& [id, pointer] : pointers) {
        // Runs in every frame while input is off, but does something only once: `Release` returns
        // early for a pointer that is not down, and an empty hover list has nothing to leave.
        Release(pointer, false);
        Hover(pointer, nullptr);
    }
}

void PointerRouter::Handle(const PointerInput& input) {
    using Kind = PointerInput::Kind;
    const auto [entry, isNew] = pointers.try_emplace(input.pointer);
    Pointer& pointer = entry->second;
    PointerData& data = pointer.data;
    data.id = input.pointer;
    data.wheel = input.wheel;
    // Must come before the position is overwritten. A press starts from zero: a pointer last seen
    // at x 100 that goes down at 300 gets delta 0, and a move to 310 then gives 10.
    data.delta = isNew || input.kind == Kind::Down ? Vec2(0) : input.position - data.position;
    data.position = input.position;
    const auto hits = Pointers::HitsAt(input.position);
    data.hit = hits.empty() ? nullptr : hits.front();

    // Comes before the switch, so an object is entered before it hears the press.
    Hover(pointer, data.hit);
    switch (input.kind) {
        case Kind::Down: Press(pointer); break;
        case Kind::Move: Move(pointer); break;
        case Kind::Up: Release(pointer, true); break;
        case Kind::Cancel: Release(pointer, false); break;
        case Kind::Wheel:
            Pointers::Deliver(Pointers::HandlerOf(data.hit, Gesture::Wheel), PointerEvent::Wheel, data);
            break;
    }
    // A pointer other than the mouse hovers only while it is down. Its entry goes after the
    // release, so the same id starts afresh next time.
    if (input.pointer != PointerInput::kMouse && !pointer.down) {
        Hover(pointer, nullptr);
        pointers.erase(entry);
    }
}

void PointerRouter::Hover(Pointer& pointer, Ref<SceneObject> object) {
    // Compares the old and new chains of hover handlers. Objects in both hear nothing, so going
    // from one button to another in the same panel does not leave and enter the panel. A null
    // object empties the chain and leaves everything.
    const auto before = std::exchange(pointer.hovered, EveryHandlerOf(object, Gesture::Hover));
    for (const Ref<SceneObject>& left : before) {
        if (!Contains(pointer.hovered, left)) Pointers::Deliver(left, PointerEvent::Exit, pointer.data);
    }
    for (const Ref<SceneObject>& entered : pointer.hovered) {
        if (!Contains(before, entered)) Pointers::Deliver(entered, PointerEvent::Enter, pointer.data);
    }
}

void PointerRouter::Press(Pointer& pointer) {
    // Ends a press whose release never arrived, without a click, so that each down is paired with
    // an up.
    Release(pointer, false);
    pointer.down = true;
    pointer.data.pressPosition = pointer.data.position;
    pointer.pressHit = pointer.data.hit;
    pointer.pressed = Pointers::HandlerOf(pointer.pressHit, Gesture::Press);
    pointer.clickable = Pointers::HandlerOf(pointer.pressHit, Gesture::Click);
    Pointers::Deliver(pointer.pressed, PointerEvent::Down, pointer.data);
}

void PointerRouter::Move(Pointer& pointer) {
    PointerData& data = pointer.data;
    // Scales with the screen's height: at twice the reference height, 12 units are 24 pixels.
    const float threshold = kDragThreshold * ScreenSize().y / kReferenceSize.y;
    if (pointer.down && !data.dragging && Distance(data.position, data.pressPosition) >= threshold) BeginDrag(pointer);
    // `BeginDrag` may just have set this, so the move that starts a drag also delivers its first
    // `Drag`.
    if (data.dragging) Pointers::Deliver(pointer.dragged, PointerEvent::Drag, data);
}

void PointerRouter::BeginDrag(Pointer& pointer) {
    pointer.dragged = DragTarget(pointer.pressHit, pointer.data);
    // With nothing to drag, the press and its possible click stay as they were.
    if (!pointer.dragged) return;
    pointer.data.dragging = true;
    // A button in a list lets go when the list takes over.
    if (pointer.clickable != pointer.dragged) pointer.clickable = nullptr;
    if (pointer.pressed != pointer.dragged) {
        // Clears `pressed` along with the early up, so `Release` does not send a second one.
        Pointers::Deliver(std::exchange(pointer.pressed, nullptr), PointerEvent::Up, pointer.data);
    }
    Pointers::Deliver(pointer.dragged, PointerEvent::BeginDrag, pointer.data);
}

void PointerRouter::Release(Pointer& pointer, bool mayClick) {
    // Clearing `down` first makes a repeated release do nothing.
    if (!std::exchange(pointer.down, false)) return;
    PointerData& data = pointer.data;
    Pointers::Deliver(pointer.pressed, PointerEvent::Up, data);
    // A click needs the pointer to be let go over the same click handler that was found at the
    // press. `dragging` is still set during up and click, so handlers can tell that a drag is
    // ending.
    if (mayClick && pointer.clickable == Pointers::HandlerOf(data.hit, Gesture::Click)) {
        Pointers::Deliver(pointer.clickable, PointerEvent::Click, data);
    }
    if (data.dragging) Pointers::Deliver(pointer.dragged, PointerEvent::EndDrag, data);
    data.dragging = false;
}

// One entry claims its whole gesture: a trigger with only a `Down` entry also receives the up,
// which then does not reach objects further up.
bool EventTrigger::Handles(Gesture gesture) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return RouteOf(entry.event).gesture == gesture; });
}

void EventTrigger::Raise(PointerEvent event, const PointerData& data) const {
    // Copied so that a callback may change `entries` while the loop runs.
    for (const Entry& entry : std::vector(entries)) {
        if (entry.event == event) entry.callback(data);
    }
}

}  // namespace engine
