/*
 * Moves an enemy along paths: a run after the hero, and two walks that share StrollTo. An entry
 * sets the animation, the speed and the update period before it sets a destination, whose callback
 * leaves the state on arrival. Meanwhile UpdateState looks for a reason to leave sooner, and
 * ExitState stops the mover.
 */
#include "actors/enemies/states/moving_states.h"

#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/movement/ai_move_able.h"
#include "foundation/util/tools.h"

namespace game {

namespace {

constexpr float kLeastStopDistance = 2.5f;
constexpr float kChasePeriod = 0.2f;
constexpr float kReturnPeriod = 0.1f;
constexpr float kRoamPeriod = 0.2f;
constexpr const char* kWalkBuff = "BossOnWalkSpeed";

}  // namespace

// Where there is no path, setting out ends the state at once. So that is always the last step of an entry.

void BossPursueState::EnterState(const Args& pars) {
    m_playerEntity = GetParam<Ref<PlayerEntity>>(pars, 0);
    // The third argument may be missing, as when BossBackState passes only the hero, and the
    // distance is then 2.5. A given 7 is kept, and a given 1 is raised to 2.5.
    m_mindis = std::max(kLeastStopDistance, GetParam(pars, 2, kLeastStopDistance));
    OnEnter();
}

void BossPursueState::OnEnter() {
    Play(PlayAnimatorType::Run);
    AIMoveAble& mover = *m_selfEntity->moveAble;
    mover.Speed = m_selfEntity->baseInfo->MoveSpeed();
    mover.StopMove();
    mover.MinDistanceOnEnd = m_mindis;
    _fsmManager->StartUpdate(kChasePeriod);
    HeadForTarget();
}

void BossPursueState::UpdateState() {
    if (!m_playerEntity) {
        m_selfEntity->ChangeState(BossStateType::BackState);
    } else if (m_selfEntity->AutoChangeState(m_ignorSight) == BossStateType::PursueState) {
        HeadForTarget();
    }
}

void BossPursueState::HeadForTarget() {
    m_selfEntity->moveAble->SetDestination(m_playerEntity->Object(), {this, [this] { Decide(); }});
}

bool BossPursueState::CanChangeState(const std::string& nextStatename) {
    return nextStatename != BossStateType::BearAttackState;
}

void BossStrollState::StrollTo(Vec3 place, float updatePeriod) {
    Play(PlayAnimatorType::Walk);
    // The buff sets the walking pace and lasts until ExitState removes it, so a subclass with its
    // own ExitState must still call that one.
    m_selfEntity->buffAble->AddBuff(kWalkBuff);
    _fsmManager->StartUpdate(updatePeriod);
    const auto rest = [this] {
        m_selfEntity->ChangeState(BossStateType::StandState, {m_selfEntity->GetBossInfo()->StandToRoundsTime});
    };
    m_selfEntity->moveAble->SetDestination(place, {this, rest});
}

void BossStrollState::ExitState() {
    StopMoving();
    m_selfEntity->buffAble->RemoveBuff(kWalkBuff);
}

void BossBackState::EnterState() { StrollTo(m_selfEntity->GetBossInfo()->roundsCentralPos, kReturnPeriod); }

void BossBackState::UpdateState() {
    if (const Ref<PlayerEntity> hero = m_selfEntity->GetInSightRangePlayer())
        m_selfEntity->ChangeState(BossStateType::PursueState, {hero});
}

void BossRoundsState::EnterState() { StrollTo(RandomPlace(), kRoamPeriod); }

// Unlike BossBackState, this goes through the whole decision, so the enemy may cast at once
// without a chase.
void BossRoundsState::UpdateState() {
    if (m_selfEntity->GetInSightRangePlayer()) Decide();
}

// Shifts home by up to roundsRande on each axis, so the places fill squares, not a circle. One
// sign is drawn for both axes and, when positive, points away from the origin. With home at x 10
// and z -4 and draws of 3 and 2, a sign of 1 gives 13 and -6, and -1 gives 7 and -2.
Vec3 BossRoundsState::RandomPlace() const {
    const BossInfo& info = *m_selfEntity->GetBossInfo();
    const float alongX = Random::Range(0.f, info.roundsRande);
    const float alongZ = Random::Range(0.f, info.roundsRande);
    const auto shifted = [sign = static_cast<float>(Tools::RandomZF())](float centre, float distance) {
        return centre + (centre < 0 ? -distance : distance) * sign;
    };
    return {shifted(info.roundsCentralPos.x, alongX), 0, shifted(info.roundsCentralPos.z, alongZ)};
}

}  // namespace game
