#pragma once

#include "actors/bosses/boss10_entity.h"
#include "actors/enemies/states/base_boss_state.h"

namespace game {

/// The boss of several parts. It makes an entrance, and loses a part and a skill with each third of its health.
class BossEntity0606 : public Boss10Entity {
public:
    void Describe(Fields& fields) override;
    void Init(const BossSetting& setting) override;
    /// Reaches the animator of every part too.
    void SetTimeScale(float scale) override;
    /// Leaves that part behind, and drops the first of its skills, animators and points to aim at.
    void Shed(int part);

    std::vector<Ref<SceneObject>> body;  ///< The parts that it can lose.

private:
    /// Where a part of the body stood at the start, so that a reused boss can put it back.
    struct Placement {
        Vec3 position;
        Quat rotation;
    };

    using Boss10Entity::Init;
    void OnCreate() override;
    void InitFsmManager() override;
    void StopAllBehaviour() override;
    void Reassemble();
    std::vector<Ref<PlayerAnimator>>& PartAnimators() const;

    // As they were at its creation
    std::vector<Placement> bodyPlacements;
    std::vector<Ref<PlayerAnimator>> allAnimators;
    std::vector<int> allSkillIndexs;
};

/// A `BossEntity0606` loses a part. That happens once, and only the boss's death cuts it short.
class BossShedState : public BaseBossState {
public:
    BossShedState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj, int part, PlayAnimatorType animation);

    void EnterState() override;
    bool CanChangeState(const std::string& nextStatename) override;
    bool CanEnterThisState() override { return bCanEnter; }
    /// Lets it be entered again.
    void Reset() { bCanEnter = bToStand = true; }

private:
    void Recover();

    Ref<BossEntity0606> boss;
    int part;
    PlayAnimatorType animation;
    bool bCanEnter = true;
    bool bToStand = true;  ///< It may be left.
    float fOpeningTime = 2.5f;
};

/// Sheds the first part, with the first death clip.
class BossDeath1State : public BossShedState {
public:
    BossDeath1State(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
        : BossShedState(fsmManager, entityObj, 0, PlayAnimatorType::Death1) {}
};

/// Sheds the second part, with the third death clip.
class BossDeath2State : public BossShedState {
public:
    BossDeath2State(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
        : BossShedState(fsmManager, entityObj, 1, PlayAnimatorType::Death3) {}
};

}  // namespace game
