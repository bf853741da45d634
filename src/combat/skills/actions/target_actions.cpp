/*
 * Picks heroes in an area, pushes picked entities away and changes buffs. The selector and the
 * push meet only in the cast's Content: one stores a list under a key, the other reads it under
 * its own key, so the selector must run earlier in the same cast and the two keys must match. The
 * selector and the buff action choose their settings entry by the ActionIndex of the running
 * action.
 */
#include "combat/skills/actions/target_actions.h"

#include "combat/buffs/buff_able.h"
#include "combat/entity/base_entity.h"
#include "combat/movement/ai_move_able.h"

namespace game {

REGISTER_ASSET(SkillAction_Selector);
REGISTER_ASSET(SkillAction_Repel);
REGISTER_ASSET(SkillAction_ForBuff);

void SkillAction_Selector::Info::Describe(Fields& fields) {
    fields("ctxKey", ctxKey);
    SkillArea::Describe(fields);
}

void SkillAction_Selector::Describe(Fields& fields) { fields("selectors", selectors); }

void SkillAction_Selector::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                              const Skill::ActionInfo& actionInfo) {
    // `at` throws when the list has no entry for this index, so the list needs one for every
    // ActionIndex that uses this action.
    const Info& area = selectors.at(actionInfo.ActionIndex);
    const SceneObject& caster = *ctx->SelfNode();
    // The offset is added to the forward vector, not applied as a rotation: forward (0, 0, 1) with
    // offset (1, 0, 0) gives (1, 0, 1).
    ctx->Content.Set(area.ctxKey, area.FindPlayers(caster, caster.Forward() + area.DirctionOffset));
}

void SkillAction_Repel::Describe(Fields& fields) {
    fields("selectorCtxKey", selectorCtxKey);
    fields("speed", speed);
    fields("duration", duration);
}

void SkillAction_Repel::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    const auto picked = ctx->Content.Get<DetectionRangeTools::Entities>(selectorCtxKey);
    // Without a stored list under this key the push does nothing.
    if (!picked) return;
    const Vec3 origin = ctx->SelfNode()->Position();
    for (const Ref<BaseEntity>& entity : *picked) {
        // Entities may have gone since they were picked, and those without a moveAble have no
        // controller to push.
        if (!entity || !entity->moveAble) continue;
        // Gives a unit direction, so distance does not change the push. With the caster at the
        // origin, an entity at (3, 0, 4) and speed 10 get (6, 0, 8).
        const Vec3 away = Normalized(entity->Object()->Position() - origin);
        entity->Repel(entity->moveAble->Controller, away * speed, duration);
    }
}

void SkillAction_ForBuff::ForBuffInfo::Describe(Fields& fields) {
    fields("actionType", actionType);
    fields("targetType", targetType);
    fields("buffNames", buffNames);
}

void SkillAction_ForBuff::Describe(Fields& fields) { fields("forBuffList", forBuffList); }

void SkillAction_ForBuff::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                             const Skill::ActionInfo& actionInfo) {
    const ForBuffInfo& info = forBuffList.at(actionInfo.ActionIndex);
    const Ref<BuffAble> buffs = (info.targetType == TargetType::Self ? ctx->self : ctx->target)->buffAble;
    if (!buffs) return;
    for (const std::string& name : info.buffNames) {
        if (info.actionType == ActionType::Add) {
            buffs->AddBuff(name);
        } else {
            buffs->RemoveBuff(name, true);
        }
    }
}

}  // namespace game
