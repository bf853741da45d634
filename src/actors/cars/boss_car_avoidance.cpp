/*
 * Looks into a box ahead of the car at every second logic tick and steers the car while something
 * foreign lies in it. The side is chosen when the way first becomes blocked and is kept until the
 * box is empty. A clear way sends a zero direction, which brings the car straight without the
 * gradual return that it makes by itself.
 */
#include "actors/cars/boss_car_avoidance.h"

#include "actors/cars/car_data_processing.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/update/update_manager.h"
#include "foundation/util/layer_name.h"

namespace game {

REGISTER_COMPONENT(BossCarAvoidance);

namespace {

constexpr int kTicksPerLook = 2;
constexpr float kTurn = 0.5f;

}  // namespace

void BossCarAvoidance::Describe(Fields& fields) {
    fields("m_carMoveAble", m_carMoveAble);
    fields("forward", forward);
    fields("ranage", ranage);
    fields("rotaDuration", rotaDuration);
    fields("leftMinX", leftMinX);
    fields("rightMaxX", rightMaxX);
}

void BossCarAvoidance::Awake() {
    if (!m_carMoveAble) m_carMoveAble = GetComponent<CarDataProcessing>();
}

void BossCarAvoidance::OnEnable() { UpdateManager::RegistLogic(this); }

void BossCarAvoidance::OnDisable() { UpdateManager::UnRegistLogic(this); }

void BossCarAvoidance::IUpdate() {
    // The list may tick it once more after a hit has taken the wheel.
    if (!IsEnabled() || ++m_updateFrame < kTicksPerLook) return;
    m_updateFrame = 0;

    if (!IsWayBlocked()) {
        m_turnDirction = {};
    } else if (m_turnDirction == Vec3()) {
        // Drawing again at each look could flip the side and hold the car in front of the
        // obstacle.
        m_turnDirction = ChooseTurn();
    }
    m_carMoveAble->UpdateDirection(m_turnDirction);
}

bool BossCarAvoidance::IsWayBlocked() const {
    const LayerMask layers = LayerName::Only("ActivityMapChunk") | LayerName::Only(LayerName::GamePlay);
    return std::ranges::any_of(Physics::OverlapBox(Object()->Position() + forward, ranage, {}, layers),
                               [this](const Ref<Collider>& found) { return !found->Object()->IsWithin(*Object()); });
}

Vec3 BossCarAvoidance::ChooseTurn() const {
    const float x = Object()->Position().x;
    // With the limits 45 and 75, x = 40 goes right, x = 75 goes left, and x = 60 leaves it to the
    // draw.
    const bool goesRight = x <= leftMinX || (x < rightMaxX && Random::Range(0, 2) == 0);
    return {goesRight ? kTurn : -kTurn, 0, kTurn};
}

}  // namespace game
