#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseInfo;
class ObjectInfoItem;

/// Marks a find's target, and carries the bar that fills while the hero stays there.
class GuideEffectEntity : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows it with the stand effect `i`.
    void Init(int i);
    void EffectHide();
    void Invoke() const { action(); }

    Ref<BaseInfo> baseInfo;  ///< Names the bar.
    Ref<ObjectInfoItem> figureInfo;
    Action<> action;
    std::vector<Ref<SceneObject>> standEffect;
    Ref<SceneObject> hideEffect;
    int indexEffect = 0;

private:
    void Awake() override;
    void OnDestroy() override { ReturnBar(); }

    void TakeBar(Ref<SceneObject> bar);
    void ReturnBar();
};

}  // namespace game
