#pragma once

#include "combat/buffs/buff_info.h"

namespace engine {
class Material;
}

namespace game {

/// Slows its carrier's animation, walking and turning, and coats an enemy in ice.
class BuffInfo_Frozen : public BuffInfo {
public:
    void Describe(Fields& fields) override;
    game::BuffType BuffType() const override { return game::BuffType::Frozen; }
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;

    float frozenP = 0;  ///< The share of speed that it takes away.
    Shared<Material> forzenMaterial;
};

}  // namespace game
