#pragma once

#include "combat/entity/base_entity.h"
#include "foundation/time/time_manager.h"

namespace game {

class PedestriansMoveCom;

/// The attributes of a pedestrian, whose `MoveSpeed` is its pace after a flight.
class PedestrianInfo : public BaseInfo {
public:
    void Describe(Fields& fields) override;

    std::vector<Vec3> pathPos;  ///< At least three points in the world.
    float violenceEventMoveDist = 30;
};

/// Someone who strolls to and fro along a path, and runs from violence.
class PedestrianEntity : public BaseEntity, public IBaseEntity {
public:
    Ref<BaseEntity> baseEntity() override { return this; }
    bool IsAlive() const { return pedestrianInfo->Hp() > 0; }

    Ref<PedestrianInfo> pedestrianInfo;
    Ref<PlayerAnimator> playerAnimator;
    Ref<PedestriansMoveCom> pedestriansMove;
    TimeManager time;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnViolence(Vec3 place);
    void DieIfSpent();
};

}  // namespace game
