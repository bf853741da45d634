#pragma once

#include "foundation/update/update_able.h"

namespace engine {
class Material;
}

namespace game {

/// An entity's hit flash: a coat over its model that pulses for a moment. Its entity holds it in a `Shared`.
class HittedMatEffect : public SharedObject, public IUpdateAble {
public:
    // The flash of the hero and the enemies
    static constexpr Color kHitColor{1, 0, 0};
    static constexpr float kHitTime = 0.2f;

    void Start(Ref<SceneObject> model, Color color = kHitColor, float time = kHitTime);
    void Active();
    /// Coats every renderer that is below the target now with a copy of `mat`.
    void AddEffect();
    void RemoveEffect();
    void IUpdate() override;

    bool mbActive = false;
    bool mbInit = false;
    Shared<Material> mMat;  ///< Its own copy of `mat`.
    float mLife = 0;        ///< Seconds left.
    Ref<SceneObject> target;
    Shared<Material> mat;

private:
    static constexpr const char* s_InnerColor = "_InnerColor";
    static constexpr const char* s_AllPower = "_AllPower";
    static constexpr const char* s_AlphaPower = "_AlphaPower";
};

}  // namespace game
