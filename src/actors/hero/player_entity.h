#pragma once

#include "combat/entity/base_entity.h"

namespace game {

/// The hero.
class PlayerEntity : public BaseEntity {  // UNBUILT
public:
    void OnDoDameage(Ref<BaseEntity> /*target*/, const DamageReceiveInfo& /*info*/) {}
    void OnDragEnd() {}

    bool bSiShenAtk = false;
};

}  // namespace game
