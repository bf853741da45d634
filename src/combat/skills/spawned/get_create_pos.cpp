/*
 * Casts rays from eye height around the target, keeps the end points that nothing blocks, and
 * draws from them at random.
 */
#include "combat/skills/spawned/get_create_pos.h"

#include "engine/physics/physics.h"

namespace game {

namespace {

constexpr int kProbesPerSide = 10;
constexpr float kDegreesPerProbe = 18;
constexpr float kRadius = 30;
constexpr float kEyeHeight = 2;

}  // namespace

std::vector<Vec3> GetCreatePos::GetPos() {
    LookSight();
    std::vector<Vec3> picked;
    for (int i = 0; i < posNum; ++i) {
        const int index = Random::Range(0, Count(allowCreatPos));
        picked.push_back(allowCreatPos.at(index));
        // Keeps a place from being drawn twice; once the list is empty, at() throws.
        RemoveAt(allowCreatPos, index);
    }
    return picked;
}

void GetCreatePos::LookSight() {
    allowCreatPos.clear();
    for (int i = 1; i <= kProbesPerSide; ++i) {
        // Runs from 18 to 180 degrees in steps of 18, to each side of the world's forward.
        const float yaw = kDegreesPerProbe * static_cast<float>(i);
        LookAround(Euler(0, -yaw, 0), kRadius);
        LookAround(Euler(0, yaw, 0), kRadius);
    }
}

void GetCreatePos::LookAround(Quat rotation, float range) {
    const Vec3 direction = rotation * kForward;
    if (Physics::Raycast({target->Position() + kUp * kEyeHeight, direction}, range)) return;
    allowCreatPos.push_back(target->Position() + direction * range);
}

}  // namespace game
