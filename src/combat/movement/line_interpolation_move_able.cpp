/*
 * Moves the object through one interpolation action: `Awake` binds it to the object's position,
 * and `MoveTo` sets it up again from where the object stands and starts it.
 */
#include "combat/movement/line_interpolation_move_able.h"

namespace game {

REGISTER_COMPONENT(LineInterpolationMoveAble);

void LineInterpolationMoveAble::Describe(Fields& fields) {
    fields("speed", speed);
    fields("speedType", speedType);
}

void LineInterpolationMoveAble::Awake() {
    m_moveAble->SetUpdateAction({this, [this](Vec3 position, float) { Object()->SetPosition(position); }});
}

void LineInterpolationMoveAble::MoveTo(Vec3 target, Action<> complete) {
    m_moveAble->Set(Object()->Position(), target, speedType, speed, UpdateType::Logic, std::move(complete));
    m_moveAble->StartUpdate(true);
}

}  // namespace game
