#pragma once

#include "foundation/types/ad_types.h"
#include "foundation/types/item_type.h"
#include "ui/windows/ui_window_base.h"

namespace engine {
class Text;
}

namespace game {

class PropItem_New;

/// The panel of `OffLineUIWindow`. Its name is the source under which the rewards are reported.
class OffLineDialog : public Component {};

/// Offers what the hero has gathered while the player was away. It opens with those seconds, as an `int64_t`.
class OffLineUIWindow : public UIWindowBase {
public:
    static constexpr int m_maxTime = 8 * 60 * 60;

    void Describe(Fields& fields) override;
    void OnOpen() override { OnOpen({}); }
    void OnOpen(const Args& obj) override;

    void OnClickClaim();
    /// For a video, or for diamonds once the videos have been removed.
    void OnClickDouble();
    /// Closes, and grants everything that many times.
    void Claim(int multiple);

    /// A random item that suits the player's chapter, such as "Gun_2_5".
    static std::string GetEquipName();

private:
    void CreationItems();
    void AddCell(ItemType type, const std::string& name, int count);
    /// Lines the cells up, the best first.
    void Sorting();
    void OnVideoResult(ADResult result);

    Ref<SceneObject> obj_videoIcon;
    Ref<SceneObject> obj_diamsIcon;
    Ref<Text> txt_DoubleBtnInfo;
    Ref<Text> txt_DoublePrice;
    Ref<Text> txt_offLineTime;
    Ref<PropItem_New> propItem_New;  ///< Each cell is a copy of it.

    int m_offLineTime = 0;
    OrderedMap<int, Ref<PropItem_New>> itemsMap;  ///< Numbered from 0: the table's rewards, then the equipment.
};

}  // namespace game
