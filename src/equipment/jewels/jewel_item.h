#pragma once

#include "equipment/model/equip_infos.h"
#include "playerdata/rewards/item_mgr.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// A slot of the jewel combination: one of the three that go in, or the result.
class JewelItem : public Component {
public:
    enum class EMState { Static, Select, Lock, Normal };

    void Describe(Fields& fields) override;

    void Init(Shared<ItemMgr::ViewInfo> view, EMState state, int num);
    /// `q` is the quality of its frame. Without an icon it is empty.
    void SetInfo(int q, Shared<Sprite> icon, Shared<EquipInfos> jewel);
    /// Opens the jewel's details.
    void OnClickCB();
    /// Has the window drop its choice.
    void OnResumeClickCB();

private:
    Ref<Text> textNum;
    Ref<Image> imageIcon;
    Ref<Image> imageLock;
    Ref<Image> imageSelect;
    Ref<Image> imageBG;
    std::vector<Shared<Sprite>> spriteBG;  ///< By quality, from 1.
    Shared<Sprite> spriteDefaultIcon;
    Shared<ItemMgr::ViewInfo> viewInfo;
    Shared<EquipInfos> equipInfos;
    int iNum = 0;
};

}  // namespace game
