#pragma once

#include "combat/entity/base_entity.h"

namespace game {

class DetectionFindTask;

/// A drum that catches fire at the first hit, and blows up three seconds later.
class OilDrumEntity : public BaseEntity {
public:
    void Describe(Fields& fields) override;

    float boomRange = 6;
    std::string blastEffect;
    bool isBlast = false;

private:
    void Awake() override;
    void Start() override;

    void Ignite();
    void Explode();
    void Announce(bool show);

    std::vector<Ref<SceneObject>> effects;  ///< The first is the fire.
    Ref<SceneObject> effectObj;
    Ref<SceneObject> modelsObject;
    Ref<DetectionFindTask> detection;
};

}  // namespace game
