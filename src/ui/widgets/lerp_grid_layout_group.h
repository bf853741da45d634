#pragma once

#include "engine/widgets/layout.h"
#include "foundation/prelude.h"

namespace game {

/// A grid whose children glide to their cells.
class LerpGridLayoutGroup : public GridLayout {
public:
    void Arrange(Axis axis) override;

private:
    static constexpr float LERP_SPEED = 2;
    using Positions = OrderedMap<Ref<SceneObject>, Vec3>;

    void Update() override;
    Positions PositionsOfChildren() const;
    /// Moves each child that fraction of the way to its position.
    void MoveChildren(const Positions& positions, float fraction = 1) const;

    Positions _dicV3Old;
    Positions _dicV3New;
    bool _haveChangePos = false;
    float LerpTime = 0;
};

}  // namespace game
