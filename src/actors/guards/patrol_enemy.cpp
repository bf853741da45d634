/*
 * Walks a guard to and fro on a straight line and ends the game when the hero enters its cone of
 * sight. SetPos fixes both ends of the line and starts the first leg. Walk moves the guard with
 * tweens and clears isMove on arrival, after which Update counts out the pause and starts the
 * opposite leg. Update looks for the hero while the guard walks and while it stands, until the
 * guard dies.
 */
#include "actors/guards/patrol_enemy.h"

#include "actors/animation/player_animator.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/guards/sector_progress_bar.h"
#include "actors/hero/player_entity.h"
#include "combat/queries/detection_range_tools.h"
#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "foundation/events/event_center.h"
#include "foundation/time/my_time_manager.h"
#include "level/dungeon/global_data.h"

namespace game {

namespace {

constexpr float kLineLength = 50;
constexpr float kWalkTime = 10;
constexpr float kTurnTime = 1;
constexpr float kFirstStepDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(PatrolEnemy);
REGISTER_ASSET(PatrolEnemyInfo);

void PatrolEnemyInfo::PatrolInitPosInfo::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
}

void PatrolEnemy::Describe(Fields& fields) {
    fields("sightAngle", sightAngle);
    fields("patrolDistance", patrolDistance);
    fields("patrolIntervalTime", patrolIntervalTime);
    fields("startsWhenPlaced", startsWhenPlaced);
    fields("sector", sector);
    fields("mat", mat);
    fields.Method("SetPos", this, &PatrolEnemy::SetPos);
}

void PatrolEnemy::Awake() {
    // sightAngle is measured to each side of straight ahead, as LookSight tests it. A value of 30
    // draws a sector of 60 degrees that starts at 60 and ends at 120, centred on 90.
    sector->angleDegree = 2 * sightAngle;
    sector->startAngleDegree = (180 - 2 * sightAngle) * 0.5f;
    sector->radius = patrolDistance;
    sector->GetComponent<Renderer>()->SetSharedMaterial(mat);
    bossEntity = GetComponent<BaseBossEntity>();
    // Waits for the entity's initialisation, because SetPos takes the line from wherever the
    // object stands at that moment.
    if (startsWhenPlaced) bossEntity->onInit += {this, &PatrolEnemy::SetPos};
}

void PatrolEnemy::SetPos() {
    _initRotation = Object()->LocalEulerAngles();
    _backRotation = {0, _initRotation.y + 180, 0};
    _InitPos = Object()->Position();
    // Worked out once, before any turn, because Forward changes as the guard rotates. Both ends
    // then stay fixed for all later legs.
    _desPos = _InitPos + kLineLength * Object()->Forward();
    counter = 0;
    sector->Object()->SetActive(true);
    MoveToEnd();
}

void PatrolEnemy::MoveToEnd() {
    isForward = true;
    MyTimeManager::AddTimeTask(kFirstStepDelay, {this, [this] { StartAnimation(PlayAnimatorType::Walk); }});
    Walk(_desPos, _initRotation);
}

void PatrolEnemy::MoveToInit() {
    isForward = false;
    StartAnimation(PlayAnimatorType::Walk);
    Walk(_InitPos, _backRotation);
}

void PatrolEnemy::Walk(Vec3 place, Vec3 facing) {
    isMove = true;
    // Ends the tweens of the previous leg first, so that two of them do not pull the object
    // different ways.
    Tweens::Kill(Object());
    Tweens::Rotate(Object(), facing, kTurnTime);
    const auto arrive = [this] {
        StartAnimation(PlayAnimatorType::Stand);
        isMove = false;
    };
    // Linear easing over 50 units in 10 seconds keeps the pace at an even 5 units a second.
    Tweens::Move(Object(), place, kWalkTime).SetEase(Ease::Linear).OnComplete({this, arrive});
}

void PatrolEnemy::StartAnimation(PlayAnimatorType animation) const {
    // The delayed step in MoveToEnd or the end of a tween can come after the guard's death, and
    // must not replace its death animation.
    if (!bossEntity->IsDeath()) bossEntity->animator->PlayAnimator(animation);
}

void PatrolEnemy::Update() {
    if (bossEntity->IsDeath()) return StandDown();
    playerEntitys = LookSight();
    if (playerEntitys) EndGame();
    if (isMove) return;

    // Reached only while standing, so the pause is counted from arrival. isForward still names the
    // leg just finished, and the other one follows.
    counter += Time::Delta();
    if (counter < patrolIntervalTime) return;
    counter = 0;
    if (isForward) {
        MoveToInit();
    } else {
        MoveToEnd();
    }
}

Ref<PlayerEntity> PatrolEnemy::LookSight() const {
    const Vec3 position = Object()->Position();
    return DetectionRangeTools::GetInRangePlayer(position, patrolDistance, [&](Ref<BaseEntity> hero) {
        return Angle(Object()->Forward(), hero->Object()->Position() - position) < sightAngle;
    });
}

void PatrolEnemy::EndGame() const {
    Log::Error("被发现了，游戏结束!");
    EventCenter::Broadcast(MyEventType::GameOver);
    GlobalData::Instance().isFuben = false;
}

// Runs on each update after death. The exchange kills the tweens only the first time, and only if
// the guard was walking.
void PatrolEnemy::StandDown() {
    if (std::exchange(isMove, false)) Tweens::Kill(Object());
    sector->Object()->SetActive(false);
}

}  // namespace game
