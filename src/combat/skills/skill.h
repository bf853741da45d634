#pragma once

#include "foundation/types/effect_play_info.h"
#include "foundation/types/play_animator_type.h"

namespace game {

class SkillActionBase;
class SkillContext;
class SkillInfo;

/// A time line of actions, with its length and cooldown. Two skills are the same only if they are one object.
class Skill : public Asset {
public:
    using Context = SkillContext;

    /// One entry of the time line.
    struct ActionInfo {
        void Describe(Fields& fields);

        float Time = 0;                   ///< Seconds after the start; 0 or less fires inside the start.
        int EffectIndex = 0;              ///< Into the skill list's effects, from 1; 0 for none.
        bool IgnoreEffectHandle = false;  ///< The effect outlives the cast.
        PlayAnimatorType Animatior = PlayAnimatorType::None;
        int SoundID = 0;
        bool UpdateTargetPosition = false;  ///< Aims anew first.
        bool LookAtTargetPosition = false;
        Shared<SkillActionBase> Action{};
        int ActionIndex = 0;              ///< Which element, for an action that holds a list.
        bool EffectOnActionPlay = false;  ///< The action plays the effect, at a place of its own choosing.
    };

    void Describe(Fields& fields) override;

    /// The effect of that entry. Logs an error and gives nothing if there is none.
    std::optional<EffectPlayInfo> FindEffect(const ActionInfo& entry) const;

    std::string name;
    float LengthTime = 0;           ///< Seconds; must be above 0.
    float CDTime = 0;               ///< Seconds of cooldown after its end.
    bool ShareCD = false;           ///< It cools down together with the carrier's other sharing skills.
    float range = 0;                ///< How far off the target may be; 0 for any distance.
    float SkillLineTimeLength = 0;  ///< Seconds of the countdown bar over the caster; 0 for none.
    std::vector<ActionInfo> Actions;
    Ref<game::SkillInfo> SkillInfo;  ///< The list that it belongs to.
};

/// The skills of one kind of actor, and the effects that their entries name by number.
class SkillInfo : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override { OnAfterDeserialize(); }

    virtual void OnBeforeSerialize() {}
    /// Makes the skills its own.
    virtual void OnAfterDeserialize();
    void SortActionByTime();

    std::vector<Shared<Skill>> skills;
    std::vector<EffectPlayInfo> effectPlayInfos;
};

}  // namespace game
