/*
 * Lets the base grid place the children, notes where they landed, and puts them back so that
 * `Update` can glide them there. A new arrangement restarts the glide from wherever the children
 * are at that moment.
 */
#include "ui/widgets/lerp_grid_layout_group.h"

namespace game {

REGISTER_COMPONENT(LerpGridLayoutGroup);

void LerpGridLayoutGroup::Arrange(Axis axis) {
    _dicV3Old = PositionsOfChildren();
    // The vertical pass leaves x alone, so it starts from what the horizontal one has found.
    if (axis == kVertical) MoveChildren(_dicV3New);
    GridLayout::Arrange(axis);
    _dicV3New = PositionsOfChildren();
    MoveChildren(_dicV3Old);
    _haveChangePos = true;
    LerpTime = 0;
}

void LerpGridLayoutGroup::Update() {
    if (!_haveChangePos) return;
    LerpTime += Time::Delta() * LERP_SPEED;
    // At `LERP_SPEED` 2 the fraction reaches 1 after half a second. It is applied to the current
    // position, so the children cover most of the way early.
    MoveChildren(_dicV3New, LerpTime);
    _haveChangePos = LerpTime < 1;
}

LerpGridLayoutGroup::Positions LerpGridLayoutGroup::PositionsOfChildren() const {
    Positions positions;
    for (const Ref<SceneObject>& child : Object()->Children()) positions.Add(child, child->Position());
    return positions;
}

void LerpGridLayoutGroup::MoveChildren(const Positions& positions, float fraction) const {
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (const Vec3* goal = positions.Find(child)) child->SetPosition(Lerp(child->Position(), *goal, fraction));
    }
}

}  // namespace game
