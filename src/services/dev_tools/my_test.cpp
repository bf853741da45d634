/*
 * Shifts the main texture by a fixed 0.001 per frame, so its speed follows the frame rate: 60
 * frames move it by 0.06.
 */
#include "services/dev_tools/my_test.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

namespace {
constexpr Vec2 kStep{0.001f, 0};
}

REGISTER_COMPONENT(MyTest);

void MyTest::Describe(Fields& fields) { fields("material", material); }

void MyTest::Update() {
    const Shared<Material> own = material->OwnMaterial();
    own->SetTextureOffset("_MainTex", own->GetTextureOffset() + kStep);
}

}  // namespace game
