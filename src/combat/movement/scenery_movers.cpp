/*
 * Moves scenery by frame time: one component spins steadily, the other heads for one of two ends
 * and switches `direction` when it gets close.
 */
#include "combat/movement/scenery_movers.h"

namespace game {

REGISTER_COMPONENT(Rotation);
REGISTER_COMPONENT(ObjMover);

namespace {

constexpr float kShuttleSpeed = 4;
constexpr float kTurnBackWithin = 0.1f;

}  // namespace

void Rotation::Update() { Object()->Rotate(kUp * speed * Time::Delta()); }

void ObjMover::Describe(Fields& fields) {
    fields("startPosition", startPosition);
    fields("endPosition", endPosition);
    fields("move", move);
    fields("direction", direction);
}

void ObjMover::Update() {
    if (!move) return;
    const Vec3 goal = direction == kToEnd ? endPosition : startPosition;
    const Vec3 position = MoveTowards(Object()->LocalPosition(), goal, kShuttleSpeed * Time::Delta());
    Object()->SetLocalPosition(position);
    // It turns back within 0.1 of the goal. At 4 units a second, ends 8 units apart take about 2
    // seconds each way.
    if (Distance(position, goal) < kTurnBackWithin) direction = direction == kToEnd ? kToStart : kToEnd;
}

}  // namespace game
