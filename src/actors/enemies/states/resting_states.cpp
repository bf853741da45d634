/*
 * Holds an enemy that stands, pauses or makes its entrance. Standing puts it back on watch through
 * SetWartime, so that a sighting or an alarm wakes it, while the pause ends by itself in a
 * decision. The entrance keeps its own clock in UpdateState, and CanChangeState refuses all but
 * Death until that clock runs out.
 */
#include "actors/enemies/states/resting_states.h"

#include "foundation/assets/res_mgr.h"

namespace game {

namespace {

constexpr float kLookOutPeriod = 0.2f;
constexpr float kIntermission = 0.2f;
constexpr const char* kOpeningEffect = "Effect/prefabs/Chapter_6/FX_baqidashe_chuchang";

}  // namespace

void BPStandState::EnterState() {
    Play(PlayAnimatorType::Stand);
    // Only bosses get updates here, and so only they look for the hero themselves; other enemies
    // depend on the alarm.
    if (m_selfEntity->EntityType == EntityInfoType::Boss) _fsmManager->StartUpdate(kLookOutPeriod);
    m_selfEntity->SetWartime(m_selfEntity, false);
}

void BossIntermediateState::EnterState(const Args& pars) {
    const auto from = GetParam<std::string>(pars, 0);
    const auto to = GetParam<std::string>(pars, 1);
    if (from != BossStateType::BossIntermediateState && to != BossStateType::BossIntermediateState) {
        m_fromStateName = from;
        m_toStateName = to;
    }
    Play(PlayAnimatorType::Stand);
    // The pause spaces out the attempts: deciding at once could ask for the same refused state
    // over and over.
    StartTimer(kIntermission, [this] { Decide(); });
}

void BPOpeningState::EnterState() {
    Play(PlayAnimatorType::Opening);
    if (m_selfEntity->EntityType == EntityInfoType::Boss) _fsmManager->StartUpdate();
    m_selfEntity->SetWartime(m_selfEntity, false);
    startEff = Instantiate(ResMgr::LoadAsset<SceneObject>(kOpeningEffect), _entityObj);
}

void BPOpeningState::UpdateState() {
    if (fAnimTime < std::numeric_limits<float>::max()) fAnimTime += Time::Delta();
    // The exchange makes this decision happen once per performance. By now the clock has passed
    // fOpeningTime, so CanChangeState lets the change through.
    if (fAnimTime > fOpeningTime && std::exchange(bToStand, false)) Decide();
    RaiseAlarmOnSight();
}

void BPOpeningState::ExitState() {
    if (startEff) startEff->Destroy();
}

bool BPOpeningState::CanChangeState(const std::string& nextStatename) {
    return nextStatename == BossStateType::Death || fAnimTime >= fOpeningTime;
}

// Entry does not do this. Without it a second entrance could be left at once and would not decide
// by itself at its end.
void BPOpeningState::Reset() {
    fAnimTime = 0;
    bToStand = true;
}

}  // namespace game
