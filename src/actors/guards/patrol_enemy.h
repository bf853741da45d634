#pragma once

#include "foundation/prelude.h"
#include "foundation/types/play_animator_type.h"

namespace engine {
class Material;
}

namespace game {

class BaseBossEntity;
class PlayerEntity;
class SectorProgressBar;

/// Makes an enemy a guard, who walks up and down a straight line and ends the game on seeing the hero.
class PatrolEnemy : public Component {
public:
    void Describe(Fields& fields) override;

    /// Begins the patrol from where it stands, in the direction that it faces.
    void SetPos();
    void MoveToEnd();
    void MoveToInit();
    /// The living hero, if it is inside the cone of sight.
    Ref<PlayerEntity> LookSight() const;

    float sightAngle = 45;         ///< Degrees to each side.
    float patrolDistance = 10;     ///< How far it sees.
    float patrolIntervalTime = 3;  ///< Seconds of rest between walks.
    bool startsWhenPlaced = true;  ///< `SetPos` runs whenever its entity is initialised.
    Ref<SectorProgressBar> sector;
    Shared<Material> mat;  ///< The fan's.

private:
    void Awake() override;
    void Update() override;

    void Walk(Vec3 place, Vec3 facing);
    void StartAnimation(PlayAnimatorType animation) const;
    void EndGame() const;
    void StandDown();

    Ref<BaseBossEntity> bossEntity;
    Ref<PlayerEntity> playerEntitys;  ///< Seen in the last frame.
    float counter = 0;                ///< Seconds rested.
    Vec3 _InitPos{};
    Vec3 _desPos{};
    Vec3 _initRotation{};
    Vec3 _backRotation{0, 180, 0};
    bool isMove = false;
    bool isForward = false;  ///< The last walk led away from the start.
};

/// Places for guards.
class PatrolEnemyInfo : public Asset {
public:
    /// Where a guard starts, and which way it faces.
    struct PatrolInitPosInfo {
        void Describe(Fields& fields);

        Vec3 position{};
        Vec3 rotation{};
    };

    void Describe(Fields& fields) override { fields("patrolInitPosInfos", patrolInitPosInfos); }

    std::vector<PatrolInitPosInfo> patrolInitPosInfos;
};

}  // namespace game
