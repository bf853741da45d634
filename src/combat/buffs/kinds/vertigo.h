#pragma once

#include "combat/buffs/buff_info.h"

namespace game {

/// A stun: its carrier neither moves, turns nor casts.
class BuffInfo_Vertigo : public BuffInfo {
public:
    static constexpr const char* m_templateName = "Template_Vertigo";

    /// A stun of any length that looks like the template. It is not registered, so add it as an asset.
    static Shared<BuffInfo_Vertigo> CreateBuff(const std::string& name, float duration);

    game::BuffType BuffType() const override { return game::BuffType::Vertigo; }
    bool IsNeedSave() const override { return false; }
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
};

}  // namespace game
