#pragma once

#include "combat/buffs/buff_info.h"

namespace game {

/// Kills its carrier as it is added, unless its health is locked.
class BuffInfo_Lethal : public BuffInfo {
public:
    game::BuffType BuffType() const override { return game::BuffType::Lethal; }
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity>, BuffHandle&) override {}
};

}  // namespace game
