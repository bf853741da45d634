/*
 * Binds skill data to named fields and prepares a loaded skill list for use. Loading points each
 * skill back at its list, and FindEffect needs that pointer to turn an entry's number into an
 * effect. Sorting by time is a separate step that loading here does not take.
 */
#include "combat/skills/skill.h"

#include "combat/skills/actions/skill_action_base.h"

namespace game {

REGISTER_ASSET(Skill);
REGISTER_ASSET(SkillInfo);

void Skill::ActionInfo::Describe(Fields& fields) {
    fields("Time", Time);
    fields("EffectIndex", EffectIndex);
    fields("IgnoreEffectHandle", IgnoreEffectHandle);
    fields("Animatior", Animatior);
    fields("SoundID", SoundID);
    fields("UpdateTargetPosition", UpdateTargetPosition);
    fields("LookAtTargetPosition", LookAtTargetPosition);
    fields("Action", Action);
    fields("ActionIndex", ActionIndex);
    fields("EffectOnActionPlay", EffectOnActionPlay);
}

void Skill::Describe(Fields& fields) {
    fields("name", name);
    fields("LengthTime", LengthTime);
    fields("CDTime", CDTime);
    fields("ShareCD", ShareCD);
    fields("range", range);
    fields("SkillLineTimeLength", SkillLineTimeLength);
    fields("Actions", Actions);
}

std::optional<EffectPlayInfo> Skill::FindEffect(const ActionInfo& entry) const {
    // EffectIndex 1 reads element 0, while 0 becomes -1 and ends in the error below, which logs
    // this zero-based value.
    const int index = entry.EffectIndex - 1;
    if (SkillInfo && index >= 0 && index < Count(SkillInfo->effectPlayInfos)) {
        return SkillInfo->effectPlayInfos.at(index);
    }
    Log::Error(Format("[SkillManager] Skill Effect Not Found Name:{0} Index:{1}", name, index));
    return std::nullopt;
}

void SkillInfo::Describe(Fields& fields) {
    fields("skills", skills);
    fields("effectPlayInfos", effectPlayInfos);
}

void SkillInfo::OnAfterDeserialize() {
    for (Shared<Skill>& skill : skills) {
        // One that was named by its address may stand in other lists too.
        if (!skill->Address().empty()) skill = MakeShared<Skill>(*skill);
        // Set after the possible copy, so that the pointer lands on the list's own object.
        skill->SkillInfo = this;
    }
}

void SkillInfo::SortActionByTime() {
    for (const Shared<Skill>& skill : skills) {
        // Stable, so entries with equal times keep their list order, which is the order Begin
        // fires those due at the start.
        std::stable_sort(skill->Actions.begin(), skill->Actions.end(),
                         [](const Skill::ActionInfo& a, const Skill::ActionInfo& b) { return a.Time < b.Time; });
    }
}

}  // namespace game
