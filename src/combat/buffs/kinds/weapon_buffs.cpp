/*
 * Changes the hero's bullet pattern as weapon buffs are added, stacked and removed. The base class
 * looks up the pattern and hands it to the kind's Fit for each new stack, and to its Unfit once on
 * removal. Some kinds set a value worked out from the stack count and others add to what is there,
 * so each Unfit has to match the way its Fit counts.
 */
#include "combat/buffs/kinds/weapon_buffs.h"

#include "actors/hero/player_entity.h"
#include "combat/weapons/remote_attack.h"
#include "combat/weapons/remote_attack_base.h"

namespace game {

REGISTER_ASSET(BuffInfo_RangeDamage);
REGISTER_ASSET(BuffInfo_RapidlyFire);
REGISTER_ASSET(BuffInfo_Reflect);
REGISTER_ASSET(BuffInfo_PlayerBulletEjection);
REGISTER_ASSET(BuffInfo_TrajectoryForward);
REGISTER_ASSET(BuffInfo_TrajectoryOblique);

namespace {

// What rapid fire does to the damage bonus. It has one source, so a second stack replaces the first one's price.
const PropSource kRapidFire = "BuffInfo_RapidlyFire";
constexpr float kOneVolleyPrice = -0.3f;
constexpr float kMoreVolleysPrice = -0.4f;

constexpr int kJumps = 2;

// Gives null as soon as one link is missing: the hero, the weapon or its pattern.
Shared<RemoteAttackBase> PatternOf(Ref<BaseEntity> entity) {
    const Ref<PlayerEntity> hero = entity.As<PlayerEntity>();
    const Ref<RemoteAttack> weapon = hero ? hero->remoteAttack() : nullptr;
    return weapon ? weapon->remoteAttackBase : nullptr;
}

}  // namespace

void BuffInfo_Weapon::OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) {
    if (const auto pattern = PatternOf(entity)) Fit(*pattern, *entity, handle.repeatCount);
}

// The handle must still hold the full stack count here, because some kinds subtract by it.
void BuffInfo_Weapon::OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) {
    if (const auto pattern = PatternOf(entity)) Unfit(*pattern, *entity, handle.repeatCount);
}

void BuffInfo_RangeDamage::Fit(RemoteAttackBase& pattern, BaseEntity&, int) const { pattern.through = true; }

void BuffInfo_RangeDamage::Unfit(RemoteAttackBase& pattern, BaseEntity&, int) const { pattern.through = false; }

void BuffInfo_RapidlyFire::Fit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const {
    pattern.rapidlyFireCount = stacks;
    // One stack costs 0.3 of the bonus; two, three or more cost 0.4 in total.
    hero.baseInfo->SetAddition(EntityPropName::AddAtk, kRapidFire, stacks == 1 ? kOneVolleyPrice : kMoreVolleysPrice);
}

void BuffInfo_RapidlyFire::Unfit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const {
    // Fit stored the whole count, so taking off all stacks leads back to zero: 3 - 3 = 0.
    pattern.rapidlyFireCount -= stacks;
    hero.baseInfo->RemoveAddition(EntityPropName::AddAtk, kRapidFire);
}

void BuffInfo_Reflect::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("reflectCount", reflectCount);
}

// Adds only the new stack's share, unlike the kinds that set a total. With reflectCount 2, three
// stacks add up to 6, and Unfit takes off 2 * 3.
void BuffInfo_Reflect::Fit(RemoteAttackBase& pattern, BaseEntity&, int) const { pattern.reflectCount += reflectCount; }

void BuffInfo_Reflect::Unfit(RemoteAttackBase& pattern, BaseEntity&, int stacks) const {
    pattern.reflectCount -= reflectCount * stacks;
}

void BuffInfo_PlayerBulletEjection::Fit(RemoteAttackBase& pattern, BaseEntity&, int) const {
    // A fixed number, so further stacks do not raise it.
    pattern.ejectionCount = kJumps;
}

void BuffInfo_PlayerBulletEjection::Unfit(RemoteAttackBase& pattern, BaseEntity&, int) const {
    pattern.ejectionCount = 0;
}

void BuffInfo_TrajectoryForward::Fit(RemoteAttackBase& pattern, BaseEntity&, int stacks) const {
    // The count includes the ordinary bullet: two stacks give 3, and Unfit goes back to 1, not 0.
    pattern.forwardTrajectoryCount = stacks + 1;
}

void BuffInfo_TrajectoryForward::Unfit(RemoteAttackBase& pattern, BaseEntity&, int) const {
    pattern.forwardTrajectoryCount = 1;
}

void BuffInfo_TrajectoryOblique::Fit(RemoteAttackBase& pattern, BaseEntity&, int stacks) const {
    // Side bullets start from none, so the stack count is used as it is.
    pattern.ObliqueTrajectoryCount = stacks;
}

void BuffInfo_TrajectoryOblique::Unfit(RemoteAttackBase& pattern, BaseEntity&, int) const {
    pattern.ObliqueTrajectoryCount = 0;
}

}  // namespace game
