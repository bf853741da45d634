#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
class VideoPlayer;
}  // namespace engine

namespace game {

class PropItem_New;
class ScrollViewGroup;
class StoreConfig;

/// The store's fashion packs: a page with a video for each one whose fashion the player does not own yet.
class FashionGift : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides the whole panel when nothing is left to sell.
    void InitView();
    void InitFashionBoxs(int box, const StoreConfig& row);
    /// Marks that page.
    void SelectBtn(int index);

    void OnClickBuyFashion(int index);
    /// Starts the fashion show in that pack's skin.
    void OnClickTrialFashion(int index);

private:
    void Start() override;
    void OnDisable() override;

    std::vector<Ref<SceneObject>> FashionBoxs;
    std::vector<Ref<Text>> txt_Prices;
    std::vector<Ref<Text>> txt_Names;
    std::vector<Ref<PropItem_New>> Awards_Fashion1;
    std::vector<Ref<PropItem_New>> Awards_Fashion2;
    std::vector<Ref<PropItem_New>> Awards_Fashion3;
    std::vector<Ref<VideoPlayer>> FashionVideos;
    Ref<ScrollViewGroup> fashionScrollView;
    Ref<SceneObject> toogles;
    std::vector<Ref<SceneObject>> Toogles_Select;  ///< The lit dot inside each page's marker.
    int m_cruuShowIndex = -1;
};

}  // namespace game
