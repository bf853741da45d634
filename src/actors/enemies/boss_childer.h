#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseEntity;

/// Marks a collider, tagged "Boss", as a part of an enemy, which takes the bullets that hit it.
class BossChilder : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<BaseEntity> parent;
};

}  // namespace game
