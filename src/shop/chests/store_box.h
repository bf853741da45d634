#pragma once

#include "shop/chests/chest_offer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AwardInfo;
class EquipInfos;

/// One of the store's three chests. The two single ones are free once a day.
class StoreBox : public Component {
public:
    // Each draws one item and grants it.
    /// A prop or a jewel.
    static AwardInfo RangeBox1(const Shared<StoreConfig>& row);
    /// Equipment of the tier `level`.
    static Shared<EquipInfos> RangeBox2(const Shared<StoreConfig>& row, int level);

    void Describe(Fields& fields) override;

    /// Rebuilds it as a single chest.
    void UpdateData();
    /// Rebuilds it as the ten chests.
    void TenBoxData();
    void OnClickButton();

    bool IsTenBox() const { return offer.kind == ChestKind::Ten; }

private:
    void Update() override;

    void ShowCost();
    void Open();
    void UseFreeOpening();

    bool isOrdinaryBox = false;
    Ref<SceneObject> img_videoIcon;
    Ref<Image> diaIcon1;
    Ref<Text> txt_btnInfo;
    Ref<Text> nameText;
    Ref<Text> timeText;

    ChestOffer offer;
    bool isFree = false;
};

}  // namespace game
