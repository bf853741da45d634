/*
 * Runs skill actions that bring enemies or effects into the level. The two enemy actions require
 * an enemy as caster, hand BossEntityFactory a callback, and do the rest when the new enemy is
 * delivered: one places it beside the caster and lists it with the level, the other puts it in the
 * caster's place. The place is fixed at the cast, while the facing is read on arrival. The two
 * effect actions play an effect first and start the behaviour on it second, one at once and tied
 * to the end of the cast, the other through two short delays.
 */
#include "combat/skills/actions/spawn_actions.h"

#include "actors/enemies/boss_entity_factory.h"
#include "combat/effects/fx_handle.h"
#include "combat/skills/areas/sustained_damage_range_capule.h"
#include "engine/physics/physics.h"
#include "foundation/events/event_center.h"
#include "foundation/tasks/coroutine_manager.h"
#include "level/control/game_manager.h"

namespace game {

namespace {

constexpr float kOutOfSightHeight = -50;
constexpr float kBoxAppearsAfter = 0.2f;
constexpr float kBoxArmsAfter = 0.1f;
constexpr float kChestHeight = 4;
constexpr float kSummonClearance = 2;

Ref<BaseBossEntity> CastingEnemy(const SkillContext& ctx) {
    const Ref<BaseBossEntity> caster = ctx.self.As<BaseBossEntity>();
    // A skill cast by anything but a BaseBossEntity fails here, before the level's counters or
    // lists are touched.
    if (!caster) throw Error("only an enemy can bring in another");
    return caster;
}

// Casts one ray from 4 above the caster, so cover that stays below that height does not block. The
// ray runs 2 past the spot to keep room behind it: an offset of length 5 is tested over 7. Hits on
// objects with another tag than "Obstacle" are ignored.
bool IsWalledOff(Vec3 from, Vec3 offset) {
    const auto hits =
        Physics::RaycastAll({from + kUp * kChestHeight, Normalized(offset)}, Length(offset) + kSummonClearance);
    return std::ranges::any_of(hits, [](const RaycastHit& hit) { return hit.Object()->Tag() == "Obstacle"; });
}

/// The offset is turned away from walls and cover: an enemy behind them could never be fought.
Vec3 SummonPlace(Vec3 caster, Vec3 offset) {
    // A zero offset has no direction to cast a ray along, so it is answered before the wall test.
    if (offset == Vec3()) return caster;
    if (!IsWalledOff(caster, offset)) return caster + offset;
    // Both sides are tried before the spot opposite. An offset of (3, 0, 4) ends, at 180 degrees,
    // as (-3, 0, -4); the distance to the caster stays 5 throughout.
    for (const float yaw : {90.f, 270.f, 180.f}) {
        const Vec3 turned = Euler(0, yaw, 0) * offset;
        if (!IsWalledOff(caster, turned)) return caster + turned;
    }
    // With all four directions blocked the newcomer stands on the caster's own spot, which is at
    // least a place the fight can reach.
    return caster;
}

void Enter(BaseBossEntity& newcomer, Vec3 position, const BaseBossEntity& caster) {
    newcomer.SetIsActivate(true);
    newcomer.Object()->SetPosition(position);
    newcomer.Object()->SetRotation(caster.Object()->Rotation());
}

void HandOverDrop(BaseBossEntity& from, BaseBossEntity& to) {
    to.SetDropProp(0);
    from.dropProp = nullptr;
}

void MoveOutOfSight(const BaseBossEntity& entity) {
    entity.Object()->SetPosition(WithY(entity.Object()->Position(), kOutOfSightHeight));
}

/// The caster keeps its place in the fight, switched off, and gives it up when its new form dies.
void WaitForDeathOf(Ref<BaseBossEntity> caster, BaseBossEntity& newForm) {
    caster->SetIsShowFigureInfo(false);
    caster->Object()->SetActive(false);
    const auto leave = [caster] {
        // Listeners receive the caster itself, so the broadcast has to come before the release.
        EventCenter::Broadcast(MyEventType::EnemyDeath, caster);
        caster->Release();
    };
    newForm.onDeathAction += {caster, leave};
}

void ArmBoxLater(const Shared<FXHandle>& effHandle, const Shared<SkillContext>& ctx) {
    // The captured shared pointers keep the effect handle and the context alive through the delay.
    // An effect that completes within that 0.1 seconds is left alone and its behaviour is not
    // started.
    CoroutineManager::WaitForSeconds(kBoxArmsAfter, [effHandle, ctx] {
        if (!effHandle->isComplete) StartBehaviourOf(effHandle, ctx);
    });
}

}  // namespace

REGISTER_ASSET(SkillAction_CreateNewEntity);
REGISTER_ASSET(SkillAction_CreateEntity);
REGISTER_ASSET(SkillAction_CreateEntityCreateObject);
REGISTER_ASSET(SkillAction_FlyinObject06061);

void SkillAction_CreateNewEntity::Describe(Fields& fields) {
    fields("entityName", entityName);
    fields("posOffset", posOffset);
    fields("handoverDropInfo", handoverDropInfo);
    fields("hideFatherOnCreateComplete", hideFatherOnCreateComplete);
}

void SkillAction_CreateNewEntity::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    const Ref<BaseBossEntity> caster = CastingEnemy(*ctx);
    const Vec3 position = SummonPlace(caster->Object()->Position(), posOffset);
    const Ref<GameManager> level = GameManager::Instance();
    // Counts the enemy as on its way until the callback runs. The callback lists it before
    // lowering the count, so at no point is it missing from both.
    ++level->OnCreatingBossCount;
    // The position is captured by value: a caster that walks on while the enemy is being created
    // does not shift the chosen place.
    const auto arrive = [action = SharedFrom(this), caster, position, level](Ref<BaseBossEntity> summoned) {
        action->Welcome(caster, summoned, position);
        level->allBossList.push_back(summoned);
        --level->OnCreatingBossCount;
    };
    BossEntityFactory::CreateBossEntity(entityName, {}, {level, arrive});
}

void SkillAction_CreateNewEntity::Welcome(Ref<BaseBossEntity> caster, Ref<BaseBossEntity> summoned,
                                          Vec3 position) const {
    Enter(*summoned, position, *caster);
    // The summoned enemy takes over the caster's killObject as it stands on arrival, not as it was
    // at the cast.
    summoned->killObject = caster->killObject;
    if (handoverDropInfo) HandOverDrop(*caster, *summoned);
    if (hideFatherOnCreateComplete) MoveOutOfSight(*caster);
}

void SkillAction_CreateEntity::Describe(Fields& fields) { fields("entityName", entityName); }

void SkillAction_CreateEntity::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    const Ref<BaseBossEntity> caster = CastingEnemy(*ctx);
    // The position must be taken now, because the callback sinks the caster to height -50 before
    // placing the new form. Read afterwards, it would put the new form down there as well.
    const auto takeOver = [caster, position = caster->Object()->Position()](Ref<BaseBossEntity> newForm) {
        MoveOutOfSight(*caster);
        Enter(*newForm, position, *caster);
        HandOverDrop(*caster, *newForm);
        if (!caster->IsDeath()) WaitForDeathOf(caster, *newForm);  // A dead one returns to the pool by itself.
        caster->relaseOnDeath = false;
    };
    BossEntityFactory::CreateBossEntity(entityName, {}, {caster, takeOver});
}

void SkillAction_CreateEntityCreateObject::Describe(Fields& fields) {
    fields("createInfo", createInfo);
    fields("skillFirePoint", skillFirePoint);
}

void SkillAction_CreateEntityCreateObject::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                              const Skill::ActionInfo& actionInfo) {
    const Shared<FXHandle> effect = PlayCastEffect(createInfo, *ctx, ctx->targetPosition, EffectLoad::AtOnce);
    // The index has to be set before the behaviour starts, since the beam works out its ends from
    // the fire point as soon as it starts.
    if (const auto beam = BehaviourOf(effect).As<SustainedDamageRangeCapule>())
        beam->SkillFirePointIndex = skillFirePoint;
    const Ref<IEntityCreateObject> behaviour = StartBehaviourOf(effect, ctx);
    if (!actionInfo.IgnoreEffectHandle) ctx->AddEffect(effect);
    // An effect without a behaviour simply plays, and needs no stop handler.
    if (!behaviour) return;
    // Once the effect is over, its object may be working for another cast.
    ctx->onStop += {behaviour, [behaviour, effect] {
                        if (!effect->isComplete) behaviour->StopBehaviour();
                    }};
}

void SkillAction_FlyinObject06061::Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx,
                                      const Skill::ActionInfo& actionInfo) {
    if (!actionInfo.EffectOnActionPlay || !skill->FindEffect(actionInfo)) return;
    // The delays add up: the effect appears 0.2 seconds after the action and its box is armed 0.1
    // later, so about 0.3 seconds in.
    CoroutineManager::WaitForSeconds(kBoxAppearsAfter, [skill, ctx, actionInfo] {
        // The caster or target may have gone during the delay, so both are checked here and not
        // when the action begins.
        if (!ctx->self || !ctx->target) return;
        if (const auto effect = PlayEntryEffect(*skill, *ctx, actionInfo, {}, EffectLoad::AtOnce))
            ArmBoxLater(effect, ctx);
    });
}

}  // namespace game
