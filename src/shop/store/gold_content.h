#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

/// The store's piles of gold, each worth some hours away from the game. The first can be had for a video.
class GoldContent : public Component {
public:
    /// At the player's present progress.
    static int PileGold(int index);
    static int PilePrice(int index);

    void Describe(Fields& fields) override;

    /// Works the amounts out anew. They stay on offer until the next call.
    void UpdateShow();
    /// The first pile's button.
    void UpdateView();
    void OnClickButton(int index);

private:
    void Grant(int index);

    std::vector<Ref<Text>> awardText;
    std::vector<Ref<Text>> priceText;
    Ref<SceneObject> btn_video;
    Ref<SceneObject> btn_diams;
    Ref<Text> txt_count;
    std::vector<int> goldsNum;
};

}  // namespace game
