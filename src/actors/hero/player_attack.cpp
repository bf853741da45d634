/*
 * Plays one melee swing at a time with the help of two timers. Starting an attack turns the hero
 * to its target, draws a swing, plays it, and sets one timer for the hit and one for the end of
 * the animation, which frees the attack and calls back. A request without a target or during a
 * swing is answered at once by its callback. Stopping removes both timers and does not call back.
 */
#include "actors/hero/player_attack.h"

#include "actors/animation/player_animator.h"
#include "actors/hero/player_entity.h"
#include "combat/damage/damage_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"

namespace game {

REGISTER_COMPONENT(PlayerAttack);

namespace {

constexpr std::array kSwings{PlayAnimatorType::Atk01, PlayAnimatorType::Atk02, PlayAnimatorType::Atk03,
                             PlayAnimatorType::Atk04};
constexpr float kEffectShare = 6.f / 7;
constexpr float kStrikeDelay = 0.3f;

}  // namespace

void PlayerAttack::Awake() { playerEntity = GetComponent<PlayerEntity>(); }

void PlayerAttack::StartAtk(Ref<BaseEntity> target, Action<> callBack) {
    if (!target || isAtking) return callBack();

    Log::Info("周围有敌人：" + target->Object()->Name());
    AudioManager::Instance().PlaySounds(sound::kMelee);
    // The target's height is replaced by the hero's own, so the hero turns without tilting.
    Object()->LookAt(WithY(target->Object()->Position(), Object()->Position().y));
    isAtking = true;

    const int index = DrawSwing();
    const PlayAnimatorType swing = kSwings.at(index);
    const Ref<PlayerAnimator> animator = playerEntity->playerAnimator;
    const float length = Tools::GetLengthByName(swing, animator->animator);
    animator->PlayAnimator(swing);
    // The effect gets six sevenths of the animation's length: 1.2 seconds for a swing of 1.4.
    playerEntity->PlayEffect(index, length * kEffectShare);

    const auto end = [this, callBack] {
        isAtking = false;
        callBack();
    };
    strikeTimer = MyTimeManager::AddTimeTask(kStrikeDelay, {this, [this, target] { Strike(target); }}, true);
    endTimer = MyTimeManager::AddTimeTask(length, {this, end}, true);
}

void PlayerAttack::StopAtk() {
    isAtking = false;
    MyTimeManager::RemoveTimer(std::exchange(strikeTimer, nullptr));
    MyTimeManager::RemoveTimer(std::exchange(endTimer, nullptr));
}

void PlayerAttack::UserShooting(float) { throw Error("a melee attack cannot shoot"); }

int PlayerAttack::DrawSwing() {
    // Refilled when it runs out, so the last swing of one round can also be the first of the next.
    if (unusedSwings.empty()) unusedSwings = {0, 1, 2, 3};
    const int swing = unusedSwings.at(Random::Range(0, Count(unusedSwings)));
    RemoveFirst(unusedSwings, swing);
    return swing;
}

void PlayerAttack::Strike(Ref<BaseEntity> target) {
    // The target was chosen 0.3 seconds earlier and may have died or vanished since.
    if (!isAtking || !target || target->baseInfo->Hp() <= 0) return;
    PlayerInfo& info = *playerEntity->playerInfo;
    // Measured at the moment of the hit, so a target that has stepped out of range is missed.
    if (Distance(Object()->Position(), target->Object()->Position()) > info.atkRange) return;
    DamageManager::TransmitDamage(playerEntity, target, {.damage = info.Atk(), .type = DamageType::Melee});
}

}  // namespace game
