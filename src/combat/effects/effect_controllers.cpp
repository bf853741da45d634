/*
 * Drives the particles, lines, trails and pieces that make up an effect. Particle, line and trail
 * lists that are already filled are kept, and empty ones are collected when the object awakes.
 * After that, callers steer the parts through the public methods, while the follower moves itself
 * at each update and hides once its target is gone or dead.
 */
#include "combat/effects/effect_controllers.h"

#include "combat/entity/base_entity.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"

namespace game {

REGISTER_COMPONENT(FXController);
REGISTER_COMPONENT(EffectGoAciveCountController);
REGISTER_COMPONENT(EffectLineController);
REGISTER_COMPONENT(EffectTrailController);
REGISTER_COMPONENT(EffectObjectFollowBoss);
REGISTER_COMPONENT(EffectBase);
REGISTER_COMPONENT(GolbleEffectConfig);

void FXController::Describe(Fields& fields) {
    fields("m_list", m_list);
    fields("farCry", farCry);
}

void FXController::Awake() {
    if (m_list.empty()) GetAllPartictl();
}

void FXController::GetAllPartictl() { m_list = Object()->GetComponentsInChildren<ParticleSystem>(Among::All); }

void FXController::PlayOnAwake() {
    for (const Ref<ParticleSystem>& system : m_list) {
        // Starting the others too would show parts that are not marked to play by themselves.
        if (system->playOnAwake) system->Play(false);
    }
}

void FXController::End(bool clean) {
    for (const Ref<ParticleSystem>& system : m_list) {
        system->Stop(false);
        if (clean) system->Clear(false);
    }
}

void EffectGoAciveCountController::Describe(Fields& fields) {
    fields("goList", goList);
    fields("startActiveCount", startActiveCount);
}

void EffectGoAciveCountController::Start() {
    // Its owner sets the count as soon as the object is made, which is before the first frame.
    if (!hasCount) SetActiveCount(startActiveCount);
}

// With three pieces, a count of 2 shows the first two and hides the third; 0 or less hides all of
// them, and more than 3 shows all. `hasCount` stops `Start` from putting `startActiveCount` over a
// count set earlier.
void EffectGoAciveCountController::SetActiveCount(int activeCount) {
    hasCount = true;
    for (int i = 0; i < Count(goList); ++i) goList.at(i)->SetActive(i < activeCount);
}

void EffectLineController::Describe(Fields& fields) { fields("lines", lines); }

void EffectLineController::Awake() {
    if (lines.empty()) lines = Object()->GetComponentsInChildren<LineRenderer>(Among::All);
}

// The new points replace the old ones, which is how `ClearPositions` works with an empty list.
void EffectLineController::SetPositions(const std::vector<Vec3>& points) {
    for (const Ref<LineRenderer>& line : lines) line->positions = points;
}

void EffectTrailController::Describe(Fields& fields) { fields("trailRenderers", trailRenderers); }

void EffectTrailController::Awake() {
    if (trailRenderers.empty()) trailRenderers = Object()->GetComponentsInChildren<TrailRenderer>(Among::All);
}

void EffectTrailController::OnDisable() {
    for (const Ref<TrailRenderer>& trail : trailRenderers) trail->Clear();
}

void EffectObjectFollowBoss::Describe(Fields& fields) { fields("excursion", excursion); }

void EffectObjectFollowBoss::SetFollowTarget(Ref<BaseEntity> newTarget, Vec3 newExcursion) {
    target = newTarget;
    excursion = newExcursion;
    // It is moved before it is shown, so that it does not appear at its last place. The target
    // must exist, as `KeepUp` reads it untested.
    KeepUp();
    Object()->SetActive(true);
}

void EffectObjectFollowBoss::Update() {
    // A dead target that still exists is followed once more in this update; one that is gone only
    // hides the effect.
    if (!target || target->baseInfo->Hp() <= 0) Hide();
    if (target) KeepUp();
}

void EffectObjectFollowBoss::KeepUp() { Object()->SetPosition(target->Object()->Position() + excursion); }

void EffectBase::Describe(Fields& fields) { fields("animator", animator); }

}  // namespace game
