#pragma once

#include "actors/enemies/base_boss_entity.h"

namespace game {

/// Brings enemies and bosses into the level.
class BossEntityFactory {
public:
    using Setting = BossSetting;

    /// `name` is the enemy's key in the pool and in the template table. `complete` gets it, initialised, at a later
    /// physics step; the caller then switches it on.
    static void CreateBossEntity(const std::string& name, Setting setting, Action<Ref<BaseBossEntity>> complete);
};

}  // namespace game
