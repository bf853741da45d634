/*
 * Scrolls a content rectangle behind a viewport by setting its anchored position. A drag places
 * the content directly while `LateUpdate` measures its speed; once the drag ends, `Coast` carries
 * that speed on or springs back from an edge. Drag, wheel and coasting share `WayBack`, which
 * tells how far a move would pull the content's edge into the view. `LateUpdate` also compares
 * positions between frames to report changes.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/widgets/flat_transform.h"
#include "engine/widgets/layout.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kSlowestSpeed = 2;
constexpr float kSpringSeconds = 0.1f;
constexpr float kSpeedSmoothing = 12;  ///< Per second.
constexpr float kRubberStiffness = 0.55f;
constexpr float kWheelStep = 96;
constexpr float kSettled = 0.05f;

/// How far the content follows a pull past its edge: less and less, and never a whole view.
float Rubber(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly towards the view's size: in a view of 200, a pull of 100 moves the
    // content about 43.
    return Sign(pull) * viewSize * (1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1));
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("movement", movement);
    fields("inertia", inertia);
}

void ScrollView::OnDisable() {
    // Drag events that still arrive are ignored until a new drag begins.
    dragging = false;
    StopMovement();
}

/// In the viewport's space. Content that is smaller than the view counts as filling it, about its pivot.
Rect ScrollView::ContentBounds() const {
    Rect bounds = FlatTransform::ToAncestor(*content->Object(), *Viewport()->Object()).BoxAround(content->LocalRect());
    // A view 300 high with content 200 high and pivot y 1 lacks 100, all of it added below, so
    // short content rests at the top.
    const Vec2 lack = glm::max(Viewport()->Size() - bounds.Size(), Vec2(0));
    bounds.min -= lack * content->Pivot();
    bounds.max += lack * (1.f - content->Pivot());
    return bounds;
}

/// The further move that would close the gap which `move` opens at an edge.
Vec2 ScrollView::WayBack(Vec2 move) const {
    Vec2 way;
    if (movement == Movement::Unrestricted) return way;
    const Rect view = Viewport()->LocalRect(), bounds = ContentBounds();
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis)) continue;
        // Negative for a gap at the low edge, positive at the high one. With a view from 0 to 100
        // and content from -50 to 150, a move of 70 opens a gap of 20 and gives -20. The bounds
        // are never smaller than the view, so one move cannot open both gaps.
        way[axis] = std::min(view.min[axis] - bounds.min[axis] - move[axis], 0.f) +
                    std::max(view.max[axis] - bounds.max[axis] - move[axis], 0.f);
    }
    return way;
}

void ScrollView::MoveContent(Vec2 move) {
    // The flags count as 0 or 1, which cancels movement along an axis that does not scroll.
    move *= Vec2(horizontal, vertical);
    if (move != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

float ScrollView::NormalizedPosition(Axis axis) const {
    Layouts::RebuildWaiting();
    const Rect view = Viewport()->LocalRect(), bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // With 200 hidden and 50 of it before the view, the result is 0.25. If nothing is hidden, the
    // pivot stands in and avoids a division by zero.
    return hidden > kSettled ? (view.min[axis] - bounds.min[axis]) / hidden : content->Pivot()[axis];
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!std::isfinite(position)) return;
    Layouts::RebuildWaiting();
    const Rect view = Viewport()->LocalRect(), bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    Vec2 anchored = content->AnchoredPosition();
    // Moves the low edge to where that position needs it: at 0.25 with 200 hidden, 50 below the
    // view's own low edge. Positions outside 0 to 1 are not clamped here.
    anchored[axis] += view.min[axis] - position * hidden - bounds.min[axis];
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

bool ScrollView::Handles(Gesture gesture) const {
    // Without content it takes no gestures, so they go to a handler further up, and the drag and
    // wheel methods can rely on `content`.
    return content && (gesture == Gesture::Drag || gesture == Gesture::Wheel);
}

bool ScrollView::WantsDrag(const PointerData& data) const {
    const Vec2 way = glm::abs(data.position - data.pressPosition);
    // The longer way decides, and a tie counts as vertical.
    return Scrolls(way.x > way.y ? kHorizontal : kVertical);
}

void ScrollView::OnBeginDrag(const PointerData& data) {
    if (!IsActiveAndEnabled()) return;
    dragging = true;
    // Starts from the position before this last move, so the content does not jump by the whole
    // drag threshold, yet the move itself still counts.
    dragOrigin = Viewport()->ScreenToLocal(data.position - data.delta);
    contentOrigin = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerData& data) {
    if (!dragging) return;
    // Worked out from where the drag began, not added up step by step, so the content meets the
    // pointer again after a pull past the edge.
    Vec2 move = contentOrigin + Viewport()->ScreenToLocal(data.position) - dragOrigin - content->AnchoredPosition();
    const Vec2 back = WayBack(move);
    move += back;
    if (movement == Movement::Elastic) {
        // `back` has already returned the content to the edge; this lets a dampened part of the
        // pull through again.
        move -= Vec2(Rubber(back.x, Viewport()->Width()), Rubber(back.y, Viewport()->Height()));
    }
    MoveContent(move);
}

void ScrollView::OnEndDrag(const PointerData&) { dragging = false; }

void ScrollView::OnWheel(const PointerData& data) {
    Vec2 move = -data.wheel * kWheelStep;
    // A view that scrolls only sideways uses the upright wheel: a notch away from the player moves
    // the content 96 to the right, towards its start.
    if (!vertical && move.x == 0) move.x = -move.y;
    StopMovement();
    // Stops at the edge even when the movement is elastic.
    MoveContent(move + WayBack(move));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    Layouts::RebuildWaiting();
    if (!dragging) {
        Coast(seconds);
    } else if (inertia) {
        // Blends towards the speed of this frame, with a weight of 0.2 at 60 frames per second, so
        // one uneven frame does not decide the speed at release.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * kSpeedSmoothing);
    }
    // Stores the new position only after the speed has been measured against the old one.
    if (std::exchange(lastPosition, content->AnchoredPosition()) == content->AnchoredPosition()) return;
    onValueChanged({NormalizedPosition(kHorizontal), NormalizedPosition(kVertical)});
}

void ScrollView::Coast(float seconds) {
    const Vec2 back = WayBack({});
    Vec2 move;
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (movement == Movement::Elastic && std::abs(back[axis]) > kSettled) {
            move[axis] = SmoothDamp(0, back[axis], velocity[axis], kSpringSeconds, seconds);
            continue;
        }
        // The power makes the slowdown independent of the frame rate: half a second leaves about
        // 0.32 of the speed. Without inertia it stops at once.
        velocity[axis] *= inertia ? std::pow(kSpeedLeftAfterASecond, seconds) : 0;
        if (std::abs(velocity[axis]) < kSlowestSpeed) velocity[axis] = 0;
        move[axis] = velocity[axis] * seconds;
    }
    // Cuts the move at the edge. Elastic content may run past it and is sprung back in later
    // frames.
    if (movement == Movement::Clamped) move += WayBack(move);
    MoveContent(move);
}

}  // namespace engine
