#pragma once

#include "actors/traps/tray_entity.h"

namespace game {

/// A laser trap whose beams are on for `time` seconds at first, and then off and on for twice that each.
class JiGuangTrayEntity : public TrayEntity {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void IUpdate() override;
    void Destroy() override;

    Ref<ColliderDetection> colliderDetection1;
    std::vector<Ref<SceneObject>> left;
    std::vector<Ref<SceneObject>> right;
    int time = 3;  ///< "cycleTime" in a template, where "time" is the knock-back's.

private:
    void SetBeams(bool on);

    float i = 0;  ///< Swings between `time` and its negative.
    int _i = 1;   ///< The way that it swings.
};

}  // namespace game
