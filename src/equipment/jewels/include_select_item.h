#pragma once

#include "equipment/model/equip_infos.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace game {

class SettleAccountsItem;

/// One jewel socket on the enhance screen: locked, empty or filled.
class IncludeSelectItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// `equipUseInfo` is the jewel in that socket, or nothing.
    void Init(const Shared<EquipUseInfo>& equipUseInfo, int slot);
    /// Opens the picker for an empty socket.
    void OnIncludeItemClickCB();
    /// Puts the jewel back into the bag.
    void OnUnincludeClickCB();

private:
    bool IsLocked() const;
    void ShowJewel(const Shared<EquipInfos>& jewel);

    Ref<SettleAccountsItem> settleAccountsItem;
    Ref<SceneObject> objAdd;
    Shared<Sprite> spriteAdd;
    Ref<Text> textEquipProperty;
    Ref<Text> textName;
    Ref<Text> textAdd;
    Ref<SceneObject> objRemove;
    Shared<EquipUseInfo> curIncludeEquip;
    int iSlot = 0;
};

}  // namespace game
