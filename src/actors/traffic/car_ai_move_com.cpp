/*
 * Drives a car forward along its own heading while turning that heading towards the current
 * waypoint. StartMove arms Update, which moves, steers and hands over to PassWaypoint at each
 * point. After the last one the car stops and reports its arrival.
 */
#include "actors/traffic/car_ai_move_com.h"

#include "actors/traffic/car_entity.h"
#include "actors/traffic/car_info.h"

namespace game {

REGISTER_COMPONENT(CarAIMoveCom);

namespace {

constexpr float kUnitsPerSpeed = 35;
constexpr float kReach = 7;
constexpr float kTurnRate = 5;

}  // namespace

void CarAIMoveCom::Awake() { carEntity = GetComponent<CarEntity>(); }

void CarAIMoveCom::StartMove() {
    if (aiPath.empty()) return Log::Error("路径不能为空！");
    carEntity->carInfo->SetCurrentSpeed(carEntity->carInfo->maxSpeed);
    pathIndex = 0;
    isStart = true;
}

void CarAIMoveCom::StopMove() {
    isStart = false;
    carEntity->carInfo->SetCurrentSpeed(0);
}

void CarAIMoveCom::Update() {
    if (!isStart) return;
    SceneObject& car = *Object();
    // At speed 2.5 the car covers 2.5 * 35 = 87.5 units a second.
    car.Translate(kForward * (Time::Delta() * carEntity->carInfo->CurrentSpeed() * kUnitsPerSpeed));

    const Vec3 way = aiPath.at(pathIndex) - car.Position();
    if (Length(way) < kReach) return PassWaypoint();
    car.SetRotation(Lerp(car.Rotation(), LookRotation(way), Time::Delta() * kTurnRate));
}

void CarAIMoveCom::PassWaypoint() {
    Log::Info(Format("到达一个点：{0}", pathIndex));
    if (pathIndex + 1 < Count(aiPath)) {
        ++pathIndex;
    } else {
        // Stopping comes first, so that a listener which starts the car again is not undone.
        StopMove();
        arriveDestination();
    }
}

}  // namespace game
