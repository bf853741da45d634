#pragma once

#include "foundation/update/update_able.h"

namespace game {

/// Keeps its block of the map active only while a watched object, at first the camera, is within a box around it.
class ActiveRange : public Component, public IUpdateAble {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> TargetGameobjtct() const { return target; }
    void SetTargetGameobjtct(Ref<SceneObject> value);
    void StartUpdate();
    void StopUpadte();
    /// Height does not count.
    bool IsInRange(Ref<SceneObject> go) const;
    void IUpdate() override;

    float XWidth = 0;
    float ZWidth = 0;
    Vec3 Center{};

private:
    void Start() override;
    void OnDestroy() override;

    Ref<SceneObject> target;
};

}  // namespace game
