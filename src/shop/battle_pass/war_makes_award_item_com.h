#pragma once

#include "ui/lists/ui_componet.h"

namespace engine {
class Text;
}

namespace game {

class PropItem_New;

/// One level of the battle pass in its list: the free reward, the level's number and the premium reward.
class WarMakesAwardItemCom : public UIComponet {
public:
    void Describe(Fields& fields) override;
    /// From a shared `WarMakesConfig`.
    void UpdateDataItem(const Any& data) override;

private:
    Ref<Text> levelText;
    Ref<SceneObject> currentMarker;
    Ref<PropItem_New> freeCell;
    Ref<PropItem_New> premiumCell;
    Ref<SceneObject> premiumGlow;
    Ref<SceneObject> premiumLock;
};

}  // namespace game
