#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace game {

class BaseEntity;

/// What kind of blow it is. `ReturnAtk` is the reply of thorns.
NAMED_ENUM(DamageType, Unknow, Melee, Boom, SimpleBullet, ReturnAtk, CarAtk, Trap, Buff);
/// What produced a blow.
NAMED_ENUM(DamageFromType, UnKnow, Attack, Skill, Buff);
/// What produced a heal. `Hemophagia` is lifesteal.
NAMED_ENUM(AddHpFromType, Default, Hemophagia);

/// A blow, as its dealer describes it.
struct DamageSendInfo {
    void Describe(Fields& fields);

    void AddWithBuff(std::string buff) { withBuffNames.push_back(std::move(buff)); }
    /// True damage passes buffs, defence, reduction and evasion and is never critical. The damage bonus still counts.
    void SetTrueDamage(bool b);
    void TrueDamage(bool b) { SetTrueDamage(b); }

    float damage = 0;  ///< Before critical hits, defence and bonuses.
    DamageType type = DamageType::Unknow;
    DamageFromType fromType = DamageFromType::UnKnow;
    std::optional<Vec3> hitPosition{};
    std::optional<Vec3> hitFromPosition{};
    bool ignoreCritical = false;
    bool ignoreDefaese = false;
    bool ignoreAddDamage = false;
    bool ignoreTransmit = false;        ///< Works out the result but applies none of it.
    std::optional<Vec3> RepleMotion{};  ///< The velocity of the knock-back.
    std::optional<float> RepleDuration{};
    bool ignoreSenderBuff = false;  ///< Also leaves out `withBuffNames`.
    bool ignoreHemophagia = false;
    bool ignoreReciverBuff = false;  ///< Also leaves out thorns.
    bool ignoreReturnBuff = false;
    bool ignoreFlowDamageInfo = false;  ///< No floating text.
    bool ignoreReduceDamage = false;
    bool ignorePropMiss = false;
    std::vector<std::string> withBuffNames{};  ///< Buffs that it carries to the victim.
};

/// What became of a blow. The victim's buffs may change it before the victim sees it.
struct DamageReceiveInfo {
    void AddWithBuff(std::string buff) { withBuffNames.push_back(std::move(buff)); }

    float damage = 0;  ///< What the victim loses.
    DamageType type = DamageType::Unknow;
    DamageFromType fromType = DamageFromType::UnKnow;
    Ref<BaseEntity> fromEntity{};  ///< The dealer, if any.
    Ref<BaseEntity> selfEntity{};  ///< The victim.
    std::optional<Vec3> hitPosition{};
    std::optional<Vec3> hitFromPosition{};
    std::optional<Vec3> RepleMotion{};
    std::optional<float> RepleDuration{};
    float criticalDamage = 0;  ///< What a critical hit added.
    float hieldDef = 0;        ///< What a shield absorbed.
    float missDef = 0;         ///< What was evaded.
    std::vector<std::string> withBuffNames{};
    bool ignoreFlowDamageInfo = false;
};

}  // namespace game
