#pragma once

#include "foundation/prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

class CarDataProcessing;

/// Turns the hero into its car and back. The car's parts are in the hero's template, switched off.
class HeroCarForm : public Component {
public:
    void Describe(Fields& fields) override;

    /// Comes before the hero's `Init`, which gives the car the level's tuning.
    void SetDriving(bool driving);

    Ref<CarDataProcessing> car;
    Ref<BoxCollider> carCollider;
    Ref<SceneObject> carModel;
    Ref<SceneObject> footRing;  ///< Shown only on foot.

private:
    void Park();
};

}  // namespace game
