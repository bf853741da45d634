#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

class PropItem_New;

/// The store's black market: six goods, drawn anew for free every six hours, for a video or for diamonds.
class DynamicContent : public Component {
public:
    static constexpr int videoCount = 10;  ///< Refreshes by video in a day.
    static constexpr int price = 50;       ///< Diamonds for a refresh.

    void Describe(Fields& fields) override;

    /// Rebuilds the panel, with new goods if the box level has risen.
    void InitDate();
    void ShowItems();

    /// Opens the confirmation.
    void OnClickBuy(int id);
    /// Completes the purchase that was confirmed.
    void GetAward();
    void OnClickUpdate();

private:
    void OnEnable() override { onClick = false; }
    void Update() override;

    void ShowRefreshButton();
    void ShowSoldOut(int id);
    void Redraw();

    std::vector<Ref<PropItem_New>> propItems;  ///< The parent of each is the button that buys it.
    std::vector<Ref<SceneObject>> img_SoldOut;
    std::vector<Ref<Text>> txt_price;
    Ref<Text> timeText;
    Ref<SceneObject> img_adsIcon;
    Ref<Text> txt_update;
    Ref<SceneObject> info1;  ///< The refresh button for free or for a video.
    Ref<SceneObject> info2;  ///< The one for diamonds.

    bool isFree = false;
    bool isVideo = false;
    bool onClick = false;  ///< A good has just been tapped.
    int m_getID = 0;
};

}  // namespace game
