#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The lobby's talent page: the tree, and below it what the chosen talent gives and costs.
class TalentDialog : public Component {
public:
    static constexpr int maxLevel = 10;
    /// How many levels must have been bought before they can be reset.
    static constexpr int resetNulockLevel = 11;

    /// The widgets of one talent's slot.
    struct TianFuItem {
        TianFuItem(Ref<SceneObject> slot, int index, Ref<TalentDialog> page);

        int index;
        Ref<Image> img_icon;
        Ref<Button> btn;
        Ref<Text> txt_level;
        Ref<SceneObject> img_lcok;
        Ref<SceneObject> obj_line_gray;  ///< The links to the talents that follow it.
        Ref<SceneObject> obj_line_bright;
    };

    /// Nothing until the page has been shown.
    static Ref<TalentDialog> Instance() { return instance; }

    void Describe(Fields& fields) override;

    void OnTalentBtnClick(int id);
    void OnBtnClick(Ref<Button> btn);
    /// Refreshes that slot.
    void SetState(int i);
    /// Refreshes the details of the chosen talent.
    void AfterShow();
    /// Refreshes everything, after a reset.
    void ReserView();

private:
    /// Indexes `colortxt`.
    enum LevelColour { kLocked, kLearnable, kMastered };

    void Awake() override;
    void Start() override;
    void RefreshTree();
    void BuyLevel();
    void PlayLevelEffect() const;

    static inline Ref<TalentDialog> instance;

    Ref<Button> _upgradeBtn;
    Ref<Button> _resetBtn;
    Ref<SceneObject> Btn_reset;
    Ref<SceneObject> _selectFrame;
    Ref<Text> txt_btnInfo;  ///< Why there is no button.
    Ref<Text> _costText;
    Ref<Text> _talentNameText;
    Ref<Text> _talentLevelText;
    Ref<Text> _curTalentDescText;
    Ref<Text> _nextTalentDescText;
    Ref<Image> _curTalentIcon;
    std::vector<Ref<SceneObject>> items;      ///< By talent id.
    std::vector<Shared<Sprite>> img_allIcon;  ///< By talent id.
    std::vector<Color> colortxt;

    std::vector<TianFuItem> TianFuItems;
    int m_curSelectTalentId = 0;
    int upgradeTianFuDian = 0;  ///< The price of the level that is being bought.
};

}  // namespace game
