#pragma once

#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Scrolls a renderer's texture sideways, a little in every frame.
class MyTest : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<MeshRenderer> material;
};

}  // namespace game
