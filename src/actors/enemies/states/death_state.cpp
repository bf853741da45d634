/*
 * Plays an enemy's death as a chain of two timers: Fall starts the clip and waits, then Sink
 * lowers the body and releases the entity. Both use the state's single timer, so the second starts
 * only after the first has fired. Without a hit or an animator the entity is released at once.
 */
#include "actors/enemies/states/death_state.h"

#include "actors/animation/player_animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/update/update_manager.h"
#include "foundation/util/tools.h"

namespace game {

namespace {

// The bossInfoID whose fall is Death2, whatever kills it.
constexpr int kEnemyWithOneFall = 10080;
constexpr float kSinkTime = 1.5f;

}  // namespace

void BPDeathState::EnterState(const Args& pars) {
    if (pars.Size() == 0) {
        Log::Error("未受到伤害的死亡");
        return m_selfEntity->Release();
    }
    Fall(pars.Get<DamageReceiveInfo>(0));
    Tools::DeathVibrate();
    if (const int sound = m_selfEntity->GetBossInfo()->DeathSoundID) AudioManager::Instance().PlaySounds(sound);
}

void BPDeathState::Fall(const DamageReceiveInfo& hit) {
    // Taking its own height for the target makes it turn towards the hit without tilting.
    if (hit.hitFromPosition) _entityObj->LookAt(WithY(*hit.hitFromPosition, _entityObj->Position().y));
    const Ref<PlayerAnimator> facade = m_context->Animator;
    if (!facade) return m_selfEntity->Release();

    const PlayAnimatorType fall = FallFrom(hit);
    facade->PlayAnimator(fall);
    const float lying = m_selfEntity->GetBossInfo()->deathRecycleTime;
    // A clip of 2 seconds and a deathRecycleTime of 1 start the sinking after 3 seconds.
    StartTimer(Tools::GetLengthByName(fall, facade->animator) + lying, [this] { Sink(); });
}

// The order of the tests matters: a critical Boom hit gives Death3, not Death2.
PlayAnimatorType BPDeathState::FallFrom(const DamageReceiveInfo& hit) const {
    if (m_selfEntity->GetBossInfo()->bossInfoID == kEnemyWithOneFall) return PlayAnimatorType::Death2;
    if (hit.type == DamageType::Boom) return PlayAnimatorType::Death3;
    const bool isSudden = hit.criticalDamage > 0 || hit.type == DamageType::SimpleBullet;
    return isSudden ? PlayAnimatorType::Death2 : PlayAnimatorType::Death1;
}

void BPDeathState::Sink() {
    StartTimer(kSinkTime, [this] { m_selfEntity->Release(); });
    // Updates start only now, so UpdateState does not move the body while it falls and lies.
    _fsmManager->StartUpdate();
}

void BPDeathState::UpdateState() {
    _entityObj->SetPosition(_entityObj->Position() - kUp * UpdateManager::LogicFrameTime);
}

// Refuses whatever a late decision asks for, so a dead enemy cannot get up; only being switched
// off ends the state.
bool BPDeathState::CanChangeState(const std::string& nextStatename) {
    return nextStatename == BossStateType::UnActiveState;
}

}  // namespace game
