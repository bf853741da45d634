#pragma once

#include "combat/skills/skill_runing_handle.h"

namespace game {

/// Casts an entity's skills and keeps their cooldowns. A caller makes a context, chooses a skill, asks `IsInRange` and
/// `IsCanUse`, and starts it. Disabling the component stops every cast.
class SkillAble : public Component, public ITimeScaleAble {
public:
    using SkillRuningHandle = game::SkillRuningHandle;

    /// How `GetSortSkill` chooses: any skill at random, or from `skillSortIndexs` the first usable, each in turn, or
    /// one at random.
    NESTED_ENUM(UseSkillListType, None, GetFireCanUse, SortSkillIgnoreCD, RandomUseSkill);

    void Describe(Fields& fields) override;

    Shared<SkillContext> CreateContext(Ref<BaseEntity> target);
    Shared<SkillContext> CreateContext(Vec3 targetPos);

    /// Nothing without a skill list.
    Shared<Skill> GetSkill(int index) const;
    Shared<Skill> GetSortSkill();
    /// The first that can be used, or else the one that is ready soonest.
    Shared<Skill> GetFirstCanUseOrMinCDSkillByIndexs(const std::vector<int>& indexes) const;

    void StartSkill(int index, Shared<SkillContext> ctx) { StartSkill(GetSkill(index), std::move(ctx)); }
    /// Entries without a time fire inside the call; if one throws, the cast is dropped and the error passed on.
    void StartSkill(Shared<Skill> skill, Shared<SkillContext> ctx);
    void StopSkill(const Shared<Skill>& skill, bool ignoreCD);
    /// Returns the handle's state afterwards.
    SkillRuningHandle::StateType StopSkill(Shared<SkillRuningHandle> handle, bool ignoreCD);
    void StopAllSkill(bool ignoreCD);

    Shared<SkillRuningHandle> GetSkillHandle(const Shared<Skill>& skill) const;
    bool IsCanUse(const Shared<Skill>& skill) const;
    bool IsCanUse(int index) const { return IsCanUse(GetSkill(index)); }
    bool IsRunning(const Shared<Skill>& skill) const;
    bool IsInCD(const Shared<Skill>& skill) const;
    bool IsInShareCD() const { return static_cast<bool>(m_shaderCDs); }
    bool IsInRange(const Shared<Skill>& skill, const Shared<SkillContext>& ctx) const;
    float GetRemainingCD(const Shared<Skill>& skill) const;

    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override;

    Shared<SkillInfo> skillInfo;
    std::vector<int> skillSortIndexs;
    UseSkillListType useSkillListType = UseSkillListType::None;
    std::vector<Ref<SceneObject>> skillFirePoints;
    Ref<BaseEntity> SelfEntity;    ///< Its entity sets this.
    bool m_isOnStopSkill = false;  ///< No skill can be used while the callbacks of a stop run.

private:
    friend class game::SkillRuningHandle;

    void Start() override;
    void OnDisable() override { StopAllSkill(false); }
    void OnDestroy() override { StopAllSkill(true); }

    bool HasHandleIn(const Shared<Skill>& skill, SkillRuningHandle::StateType state) const;

    std::vector<Shared<SkillRuningHandle>> m_handles;  ///< Running and cooling, oldest first.
    Shared<TimeManager> m_shaderCDs;                   ///< The cooldown that the sharing skills wait for.
    int m_currentSkillListIndex = 0;
    float timeScale = 1;
};

}  // namespace game
