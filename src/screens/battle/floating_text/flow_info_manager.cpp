/*
 * Turns damage, healing and plain messages into floating texts. FlowDamageInfo chooses the kind
 * and the wording and sends negative damage on to FlowAddHp; every path ends in Request. That asks
 * the pool for an object, whose callback puts it under the level's canvas and calls
 * AttackInfoEntity::Activate, and it broadcasts the same kind and message without waiting for the
 * callback.
 */
#include "screens/battle/floating_text/flow_info_manager.h"

#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "combat/skills/spawned/flying_entity.h"
#include "foundation/events/event_center.h"
#include "foundation/pools/object_pool.h"
#include "foundation/util/tools.h"
#include "level/control/game_manager.h"
#include "screens/battle/floating_text/attack_info_entity.h"

namespace game {
namespace {

constexpr const char* kTemplate = "AttackInfoShow";
constexpr const char* kMiss = "miss";
constexpr int kFont = 65;
constexpr float kMoveSpeed = 3;

std::string Whole(float value) { return ToText(value, "0"); }

// The sender is checked before the critical damage, so a critical hit by a boss or a flying entity
// on the hero is still RedAttack.
AttackInfoType KindOfHit(const DamageReceiveInfo& info) {
    const bool fromEnemy = info.fromEntity.As<BaseBossEntity>() || info.fromEntity.As<FlyingEntity>();
    if (fromEnemy && info.selfEntity.As<PlayerEntity>()) return AttackInfoType::RedAttack;
    return info.criticalDamage > 0 ? AttackInfoType::Critical : AttackInfoType::WhiteAttack;
}

bool IsInvincibleHero(Ref<BaseEntity> entity) {
    const Ref<GameManager> level = GameManager::Instance();
    const Ref<PlayerEntity> hero = entity.As<PlayerEntity>();
    // Only the hero that the level itself refers to counts; without a level the answer is false.
    return level && hero && hero == level->playerEntity && hero->IsWuDi();
}

}  // namespace

void FlowInfoManager::Init() {
    // Without a level the canvas stays unset, and Request tries again later.
    if (const Ref<GameManager> level = GameManager::Instance()) m_canvas = level->canvas;
}

void FlowInfoManager::FlowDamageInfo(const DamageReceiveInfo& info) {
    const Ref<BaseEntity> receiver = info.selfEntity;
    // This check also silences healing that arrives as negative damage, but not a direct call to
    // FlowAddHp.
    if (receiver->baseInfo->isLockHp || receiver->FlowFontSize < 1) return;
    // Damage of -12 is a heal of 12 and shows as a green "+12".
    if (info.damage < 0) return FlowAddHp(receiver, -info.damage);

    // These stay as they are when damage, missDef and hieldDef are all 0, which gives a white "0".
    AttackInfoType kind = AttackInfoType::WhiteAttack;
    std::string message = Whole(info.damage);
    if (info.damage > 0) {
        kind = KindOfHit(info);
        // A hit can show two texts: with damage 30 and hieldDef 10, first a Blue 10, then the 30.
        if (info.hieldDef > 0) CreateFlowTextObject(info, AttackInfoType::Blue, Whole(info.hieldDef));
    } else if (info.missDef > 0) {
        // Reached only without damage, and it takes precedence over hieldDef.
        kind = AttackInfoType::Miss;
        message = kMiss;
    } else if (info.hieldDef > 0) {
        kind = AttackInfoType::Blue;
        message = Whole(info.hieldDef);
    }
    CreateFlowTextObject(info, kind, IsInvincibleHero(receiver) ? kMiss : message);
}

void FlowInfoManager::FlowAddHp(Ref<BaseEntity> entity, float value) {
    // A heal below 1 is raised to 1, so 0.2 shows as "+1" and not as "+0".
    Flow(entity, Whole(std::max(value, 1.f)), AttackInfoType::Green);
}

void FlowInfoManager::Flow(Ref<BaseEntity> entity, const std::string& value, AttackInfoType index) {
    Request(entity, index, value, kFont, false);
}

void FlowInfoManager::CreateFlowTextObject(const DamageReceiveInfo& info, AttackInfoType i,
                                           const std::string& message) {
    Request(info.selfEntity, i, message, info.selfEntity->FlowFontSize, true);
}

void FlowInfoManager::Request(Ref<BaseEntity> entity, AttackInfoType kind, const std::string& message, int font,
                              bool alternate) {
    if (!m_canvas) Init();
    // Captures by copy, because the pool may call back after Request has returned and its
    // reference parameters are gone.
    const auto show = [=, this](Ref<SceneObject> text) {
        text->SetParent(m_canvas, false);
        text->SetLocalRotation({});
        text->SetLocalScale(Vec3(1));
        // IsRight is asked only for alternating texts, so the others do not use up a turn.
        const bool isRight = !alternate || Tools::IsRight();
        // An empty entity gives an empty anchor, upon which Activate parks the text at once.
        const Ref<BaseInfo> anchor = entity ? entity->baseInfo : nullptr;
        text->GetComponent<AttackInfoEntity>()->Activate(kind, anchor, message, kMoveSpeed, font, isRight);
    };
    if (m_canvas) ObjectPool::Instance().AsyncGetObject(AttackInfoEntity::kPoolKey, kTemplate, {this, show});
    EventCenter::Broadcast(MyEventType::PlayerAttackInfo, kind, message, entity);
}

}  // namespace game
