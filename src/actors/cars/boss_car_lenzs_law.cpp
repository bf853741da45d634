/*
 * Writes the boss car's base speed at every tick, as a share of its target's speed that depends on
 * the lead along z. A choice holds for a drawn time, so the speed changes in steps.
 */
#include "actors/cars/boss_car_lenzs_law.h"

#include "actors/cars/car_data_processing.h"
#include "combat/skills/skill_update.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(BossCarLenzsLaw);

namespace {

float DrawFrom(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void BossCarLenzsLaw::Describe(Fields& fields) {
    fields("minSpeed", minSpeed);
    fields("stopDistance", stopDistance);
    fields("farDistance", farDistance);
    fields("nearDistance", nearDistance);
    fields("transcendP", transcendP);
    fields("farSlowP", farSlowP);
    fields("nearAddSpeedP", nearAddSpeedP);
    fields("speedDuration", speedDuration);
    fields("lawDuration", lawDuration);
    fields("lawSpeed", lawSpeed);
}

void BossCarLenzsLaw::Awake() { m_selfCar = GetComponent<CarDataProcessing>(); }

void BossCarLenzsLaw::OnEnable() {
    if (m_targetCar) UpdateManager::RegistLogic(this);
}

void BossCarLenzsLaw::StartLenzs(Ref<CarDataProcessing> car) {
    // An empty car ends the pursuit, as the next tick finds no target and unregisters.
    m_targetCar = car;
    if (!car) return;
    SetEnabled(true);
    UpdateManager::RegistLogic(this);
}

void BossCarLenzsLaw::StopLenzs() { UpdateManager::UnRegistLogic(this); }

void BossCarLenzsLaw::IUpdate() {
    if (!m_targetCar) return StopLenzs();
    if (!IsEnabled() || IsLevelPaused()) return;

    if (m_curSpeedTime <= 0) {
        m_displayDis = Object()->Position().z - m_targetCar->Object()->Position().z;
        m_curSpeed = m_targetCar->speed * ShareOfHeroSpeed(m_displayDis);
        // A speed of zero sets no time, so a stopped car measures its lead again at the next tick.
        if (m_curSpeed > 0) m_curSpeedTime = DrawFrom(speedDuration);
    }
    if (m_curSpeed > 0) m_curSpeed = std::max(m_curSpeed, minSpeed);
    m_selfCar->speed = m_curSpeed;
    if (m_curSpeedTime > 0) m_curSpeedTime -= UpdateManager::LogicFrameTime;
}

float BossCarLenzsLaw::ShareOfHeroSpeed(float lead) const {
    // By the default limits, a lead of 160 stops it, 100 slows it and 50 speeds it up a little. At
    // 10, or behind the target, a target speed of 200 gives 300.
    if (lead >= stopDistance) return 0;
    if (lead >= farDistance) return 1 - DrawFrom(farSlowP);
    return 1 + (lead >= nearDistance ? DrawFrom(nearAddSpeedP) : transcendP);
}

}  // namespace game
