#pragma once

#include "foundation/prelude.h"

namespace game {

/// An explosion without a dealer, which hurts friend and foe. A message can set it off.
class BlastAttack : public Component {
public:
    void Describe(Fields& fields) override;
    void TriggerBlast(Vec3 central, float blastRange, float atk);
};

}  // namespace game
