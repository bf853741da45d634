/*
 * Turns a request to cast into a running handle and tracks it until its cooldown is over.
 * StartSkill lists the handle in m_handles and lets it run its time line; the handle's timers come
 * back through StopSkill, which moves it into cooldown or completes it. Queries search that same
 * list, except that sharing skills take their cooldown from the single timer in m_shaderCDs.
 */
#include "combat/skills/skill_able.h"

#include "combat/entity/base_entity.h"
#include "foundation/assets/prefab_shotp.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/tables/content_manager.h"
#include "foundation/time/time_manager.h"

namespace game {

namespace {

using State = SkillRuningHandle::StateType;

void Require(bool present, std::string_view argument) {
    if (!present) throw Error(Format("missing argument: {0}", argument));
}

}  // namespace

REGISTER_COMPONENT(SkillAble);

void SkillAble::Describe(Fields& fields) {
    fields("skillInfo", skillInfo);
    fields("skillSortIndexs", skillSortIndexs);
    fields("useSkillListType", useSkillListType);
    fields("skillFirePoints", skillFirePoints);
}

// Asks for the effect prefabs up front; a name without a row in the table is skipped.
void SkillAble::Start() {
    if (!skillInfo) return;
    for (const EffectPlayInfo& effect : skillInfo->effectPlayInfos) {
        const auto* row = ContentManager::Instance().dicPrefabShotp.Find(effect.Name);
        if (row) ResMgr::LoadAsset<SceneObject>((*row)->strPath);
    }
}

Shared<SkillContext> SkillAble::CreateContext(Ref<BaseEntity> target) {
    const auto ctx = MakeShared<SkillContext>();
    ctx->self = SelfEntity;
    ctx->skillAble = this;
    ctx->target = target;
    return ctx;
}

Shared<SkillContext> SkillAble::CreateContext(Vec3 targetPos) {
    // The typed null picks the entity overload, so the context has no target and StartSkill keeps
    // the point set below.
    const Shared<SkillContext> ctx = CreateContext(Ref<BaseEntity>());
    ctx->targetPosition = targetPos;
    return ctx;
}

// Only a missing list gives null; an index outside the list throws.
Shared<Skill> SkillAble::GetSkill(int index) const { return skillInfo ? skillInfo->skills.at(index) : nullptr; }

Shared<Skill> SkillAble::GetSortSkill() {
    if (!skillInfo || skillInfo->skills.empty()) {
        Log::Info("skillAble 技能配置为空");
        return nullptr;
    }
    switch (useSkillListType) {
        case UseSkillListType::None: return GetSkill(Random::Range(0, Count(skillInfo->skills)));
        case UseSkillListType::GetFireCanUse: return GetFirstCanUseOrMinCDSkillByIndexs(skillSortIndexs);
        case UseSkillListType::SortSkillIgnoreCD:
            // Wraps before use: with three entries, successive calls read positions 0, 1, 2 and 0
            // again. Cooldowns are not looked at, so the result may not be ready.
            if (m_currentSkillListIndex >= Count(skillSortIndexs)) m_currentSkillListIndex = 0;
            return GetSkill(skillSortIndexs.at(m_currentSkillListIndex++));
        case UseSkillListType::RandomUseSkill:
            return GetSkill(skillSortIndexs.at(Random::Range(0, Count(skillSortIndexs))));
    }
    return nullptr;
}

Shared<Skill> SkillAble::GetFirstCanUseOrMinCDSkillByIndexs(const std::vector<int>& indexes) const {
    // With nothing to compare, the skill is returned without asking whether it can be used; no
    // indexes at all means skill 0.
    if (indexes.size() <= 1) return GetSkill(indexes.empty() ? 0 : indexes.front());
    Shared<Skill> soonest;
    for (const int index : indexes) {
        const Shared<Skill> skill = GetSkill(index);
        if (IsCanUse(skill)) return skill;
        // The strict comparison keeps the earlier one on a tie: with 4, 2 and 2 seconds left, the
        // second is returned.
        if (!soonest || GetRemainingCD(skill) < GetRemainingCD(soonest)) soonest = skill;
    }
    return soonest;
}

void SkillAble::StartSkill(Shared<Skill> skill, Shared<SkillContext> ctx) {
    if (!IsActiveAndEnabled()) return;
    Require(bool(ctx->self), "self");
    // A handle stays listed while it cools, so this also refuses a skill that is in its own
    // cooldown.
    if (GetSkillHandle(skill)) return Log::Error("正在执行上一个技能");
    Require(bool(skill), "skill");
    Require(!skill->Actions.empty(), "Actions");
    Require(skill->LengthTime > 0, "LengthTime");
    // The check above sees only this skill's handle, while the shared cooldown may come from
    // another skill.
    if (skill->ShareCD && IsInShareCD()) return Log::Error("共享CD冷却中");
    // A target's present position replaces the point that the context came with.
    if (ctx->target) ctx->targetPosition = ctx->TargetNode()->Position();

    const Shared<SkillRuningHandle> handle = SkillRuningHandle::Create();
    handle->state = State::Running;
    handle->skill = skill;
    handle->ctx = ctx;
    handle->SetTimeScale(timeScale);
    // A pooled handle keeps its last scale and returns early on an equal one. If it and the
    // carrier are both at 0.5, only this call takes the new context from 1 to 0.5.
    ctx->SetTimeScale(timeScale);
    // Listed before its first entries fire, so that a death which they cause finds it.
    m_handles.push_back(handle);
    try {
        handle->Begin(*this);
    } catch (...) {
        // The cast may have completed before the error arrived, and StopSkill throws on a released
        // handle.
        if (handle->state != State::None) StopSkill(handle, true);
        throw;
    }
}

void SkillAble::StopSkill(const Shared<Skill>& skill, bool ignoreCD) {
    if (const Shared<SkillRuningHandle> handle = GetSkillHandle(skill)) StopSkill(handle, ignoreCD);
}

State SkillAble::StopSkill(Shared<SkillRuningHandle> handle, bool ignoreCD) {
    if (handle->state == State::None) throw Error("Handle is release");
    m_isOnStopSkill = true;
    // A cooldown of 0 completes at once and makes no timer. A handle that is already cooling is
    // left alone unless ignoreCD is set.
    if (ignoreCD || handle->skill->CDTime == 0) {
        handle->Complete(*this);
    } else if (handle->state != State::CD) {
        handle->EnterCD(*this);
    }
    m_isOnStopSkill = false;
    return handle->state;
}

void SkillAble::StopAllSkill(bool ignoreCD) {
    // Completing takes a handle off the list before its listeners run, so the loop also catches
    // casts that they start.
    if (ignoreCD) {
        while (!m_handles.empty()) StopSkill(m_handles.back(), true);
        return;
    }
    // Walks a copy, newest first, because a skill without a cooldown leaves m_handles when it
    // stops. A listener may already have released a later handle, hence the state check.
    for (const Shared<SkillRuningHandle>& handle : std::vector(m_handles.rbegin(), m_handles.rend())) {
        if (handle->state != State::None) StopSkill(handle, false);
    }
}

Shared<SkillRuningHandle> SkillAble::GetSkillHandle(const Shared<Skill>& skill) const {
    for (const Shared<SkillRuningHandle>& handle : m_handles) {
        if (handle->skill == skill) return handle;
    }
    return nullptr;
}

bool SkillAble::HasHandleIn(const Shared<Skill>& skill, State state) const {
    const Shared<SkillRuningHandle> handle = GetSkillHandle(skill);
    return handle && handle->state == state;
}

bool SkillAble::IsCanUse(const Shared<Skill>& skill) const {
    return skill && !m_isOnStopSkill && IsActiveAndEnabled() && !IsRunning(skill) && !IsInCD(skill);
}

bool SkillAble::IsRunning(const Shared<Skill>& skill) const { return HasHandleIn(skill, State::Running); }

bool SkillAble::IsInCD(const Shared<Skill>& skill) const {
    return skill->ShareCD ? IsInShareCD() : HasHandleIn(skill, State::CD);
}

bool SkillAble::IsInRange(const Shared<Skill>& skill, const Shared<SkillContext>& ctx) const {
    // A range of 0 answers before TargetNode is called, which throws when there is no target.
    return skill->range == 0 || Distance(ctx->SelfNode()->Position(), ctx->TargetNode()->Position()) <= skill->range;
}

float SkillAble::GetRemainingCD(const Shared<Skill>& skill) const {
    if (skill->ShareCD) return m_shaderCDs ? m_shaderCDs->Remaining() : 0;
    const Shared<SkillRuningHandle> handle = GetSkillHandle(skill);
    return handle && handle->cdTimer ? handle->cdTimer->Remaining() : 0;
}

void SkillAble::SetTimeScale(float scale) {
    if (scale == timeScale) return;
    timeScale = scale;
    if (m_shaderCDs) m_shaderCDs->SetTimeScale(scale);
    for (const Shared<SkillRuningHandle>& handle : m_handles) handle->SetTimeScale(scale);
}

}  // namespace game
