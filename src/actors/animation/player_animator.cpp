/*
 * Drives an `Animator` whose states and boolean flags are both named after the members of
 * `PlayAnimatorType`. Ordinary requests are remembered even while a priority animation holds them
 * back, and removing the priority replays the last one. `currentPlayingType` tells which flag to
 * clear at the next change. The variant for several parts passes each call on to all of them, and
 * each part keeps its own state.
 */
#include "actors/animation/player_animator.h"

#include "engine/animation/animator.h"
#include "foundation/events/event_center.h"

namespace game {

REGISTER_COMPONENT(PlayerAnimator);
REGISTER_COMPONENT(PlayerAnimator0606);
REGISTER_COMPONENT(AnimationEvent);

void PlayerAnimator::Describe(Fields& fields) {
    fields("animator", animator);
    fields("currentPlayingType", currentPlayingType);
}

void PlayerAnimator::Awake() {
    if (!animator) animator = Object()->GetComponentInChildren<Animator>(Among::All);
}

void PlayerAnimator::PlayAnimator(PlayAnimatorType type, bool isStart, bool isClose) {
    // Cleared before the new flag is set, so that replaying the current type leaves its flag on.
    // With `isClose` false the old flag stays on.
    if (isClose) SetBool(currentPlayingType, false);
    SetBool(type, isStart);
    animator->Evaluate();
    PlayAnimation(type);
    currentPlayingType = type;
}

void PlayerAnimator::SetAnimator(PlayAnimatorType type) {
    m_animatorType = type;
    // Under a priority animation the type is only stored.
    if (m_heightLevelAnimatorType == PlayAnimatorType::None) SwitchFlagTo(type);
}

void PlayerAnimator::SetBool(PlayAnimatorType type, bool b) { animator->SetBool(EnumName(type), b); }

void PlayerAnimator::PlayAnimation(PlayAnimatorType type) { animator->Play(EnumName(type)); }

void PlayerAnimator::SetHeightLevelAnimator(PlayAnimatorType type) {
    // Leaves `m_animatorType` alone, as that is what gets restored later.
    m_heightLevelAnimatorType = type;
    SwitchFlagTo(type);
    animator->Evaluate();
}

void PlayerAnimator::RemoveHeightLevelAnimatorType() {
    // Must be cleared first, or `SetAnimator` would only store the type again.
    m_heightLevelAnimatorType = PlayAnimatorType::None;
    SetAnimator(m_animatorType);
}

void PlayerAnimator::SwitchFlagTo(PlayAnimatorType type) {
    SetBool(currentPlayingType, false);
    SetBool(type, true);
    currentPlayingType = type;
}

void PlayerAnimator0606::PlayAnimator(PlayAnimatorType type, bool isStart, bool isClose) {
    for (const Ref<PlayerAnimator>& part : animator) part->PlayAnimator(type, isStart, isClose);
}

void PlayerAnimator0606::SetAnimator(PlayAnimatorType type) {
    for (const Ref<PlayerAnimator>& part : animator) part->SetAnimator(type);
}

void PlayerAnimator0606::SetBool(PlayAnimatorType type, bool b) {
    for (const Ref<PlayerAnimator>& part : animator) part->SetBool(type, b);
}

void PlayerAnimator0606::PlayAnimation(PlayAnimatorType type) {
    for (const Ref<PlayerAnimator>& part : animator) part->PlayAnimation(type);
}

void PlayerAnimator0606::SetHeightLevelAnimator(PlayAnimatorType type) {
    for (const Ref<PlayerAnimator>& part : animator) part->SetHeightLevelAnimator(type);
}

void PlayerAnimator0606::RemoveHeightLevelAnimatorType() {
    for (const Ref<PlayerAnimator>& part : animator) part->RemoveHeightLevelAnimatorType();
}

void AnimationEvent::StartEvent(int id) { EventCenter::Broadcast(MyEventType::PlayCutsceneEvent, id); }

}  // namespace game
