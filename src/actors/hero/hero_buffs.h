#pragma once

/// The buffs that the hero gives itself or looks for.
namespace game::hero_buff {

inline constexpr const char* kProtection = "LockHp3S";
inline constexpr const char* kShield = "PlayerShield";
inline constexpr const char* kBoomerangPassive = "BuffInfo_AttackDamagePassive";
inline constexpr const char* kGunPassive = "BuffInfo_AttackSpeedPassive";
inline constexpr const char* kFashionShowGrant[] = {"TrajectoryOblique", "PlayerBulletEjection", "AtkSpeedUp3"};

}  // namespace game::hero_buff
