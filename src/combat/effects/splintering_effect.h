#pragma once

#include "foundation/prelude.h"

namespace engine {
class Material;
}

namespace game {

class DropProp;

/// A level object that the hero's bat smashes into pieces, which fall apart and fade. It leaves the level's drops.
class SplinteringEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;

    void Splintering();
    /// Fades the pieces out and destroys them.
    void StopSplintering();

    std::vector<Ref<Collider>> splinteringObject;  ///< The pieces.
    bool isSplintering = false;
    Shared<Material> material1;  ///< What the pieces fade in.

private:
    void Start() override;

    Shared<DropProp> _dropProp;
};

}  // namespace game
