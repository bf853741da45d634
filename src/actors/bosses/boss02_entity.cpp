/*
 * Adds a wandering move to the common boss. When the boss cannot use a skill, the first such
 * moment after a cast sends it to a random place nearby, and later ones get the base's handling
 * until it casts again. The state picks the place, asks for a new decision on arrival, and tests
 * regularly whether the boss still gets ahead.
 */
#include "actors/bosses/boss02_entity.h"

#include "combat/movement/ai_move_able.h"
#include "combat/movement/rotation_able.h"
#include "foundation/util/tools.h"

namespace game {

namespace {

constexpr float kStuckTestPeriod = 1;
constexpr float kStuckWithin = 3;
constexpr float kArrivesWithin = 4;

// Size and sign are drawn separately: 5 to 15 gives an offset of that size either way, not one
// near zero.
float RandomOffset(float least, float most) {
    const auto sign = static_cast<float>(Tools::RandomZF());
    return sign * Random::Range(least, most);
}

}  // namespace

REGISTER_COMPONENT(Boss02Info);
REGISTER_COMPONENT(Boss02Entity);

void Boss02Info::Describe(Fields& fields) {
    BossInfo::Describe(fields);
    fields("randomMoveDistance", randomMoveDistance);
}

void Boss02Entity::InitFsmManager() {
    BaseBossEntity::InitFsmManager();
    fsmManager->Region<BossRandomMoveState>(BossStateType::BossRandomMoveState, Object());
}

std::string Boss02Entity::AutoChangeState(bool ignoreSign) {
    const std::string state = BaseBossEntity::AutoChangeState(ignoreSign);
    // A cast has begun, so the next wait may be spent wandering again.
    if (state == BossStateType::SkillState) isRandomMove = false;
    return state;
}

std::string Boss02Entity::ChangeToSkillCantUseState(Shared<SkillContext> ctx, Shared<Skill> skill) {
    // Marks the wandering as used and reads the old mark in one go: false leads to the run below,
    // true to the base.
    if (std::exchange(isRandomMove, true)) return BaseBossEntity::ChangeToSkillCantUseState(ctx, skill);
    const Vec2 distance = baseInfo.As<Boss02Info>()->randomMoveDistance;
    return ChangeState(BossStateType::BossRandomMoveState, {distance.x, distance.y});
}

void BossRandomMoveState::EnterState(const Args& pars) {
    const float least = pars.Get<float>(0), most = pars.Get<float>(1);
    _fsmManager->StartUpdate(kStuckTestPeriod, true);
    RandomMove(least, most);
}

void BossRandomMoveState::RandomMove(float least, float most) {
    const Ref<AIMoveAble> mover = m_selfEntity->moveAble;
    if (!mover) return;
    m_toPosition = _entityObj->Position() + Vec3{RandomOffset(least, most), 0, RandomOffset(least, most)};
    m_lastPosition = Vec3(0);
    Play(PlayAnimatorType::Run);
    mover->MinDistanceOnEnd = kArrivesWithin;
    const auto arrive = [this, least, most] {
        // If the decision comes back to this same state, the run starts again towards a new place.
        if (m_selfEntity->AutoChangeState(false) == BossStateType::BossRandomMoveState) RandomMove(least, most);
    };
    mover->SetDestination(m_toPosition, {this, arrive});
}

void BossRandomMoveState::UpdateState() {
    const Vec3 position = _entityObj->Position();
    // The boss must have got more than 3 away from the last noted position: 3.5 notes the new one
    // and runs on, 2 counts as stuck.
    if (Distance(m_lastPosition, position) > kStuckWithin) {
        m_lastPosition = position;
    } else if (m_selfEntity->moveAble) {
        m_selfEntity->moveAble->StopMove(true);
    } else {
        Decide();
    }
}

void BossRandomMoveState::ExitState() {
    StopMoving();
    if (m_selfEntity->rotationAble) m_selfEntity->rotationAble->Stop();
}

}  // namespace game
