#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class EquipItem;
class Knapsack;
class ModelRot;

/// The lobby's equipment page: the hero between the six worn slots, the power, the feature buttons and the bag.
class EquipDialog : public Component {
public:
    /// Nothing until the page has been shown in this lobby.
    static Ref<EquipDialog> Instance() { return instance; }

    void Describe(Fields& fields) override;

    /// Draws the slots and the bag anew.
    void AfterShow();
    /// Builds the bag's current tab anew.
    void UpdateBtn();
    /// Only draws the bag's cells again.
    void UpdateLoopListShow();
    void SetPower(float power);

    void OnBtnClick(Ref<Button> btn);
    void OnHeChengClickCB();

    std::vector<Ref<EquipItem>> equipItems;
    Ref<Knapsack> knapsack;
    bool isEquipShow = false;  ///< False while the bags' cells serve the decompose screen.

private:
    /// A feature's picture while it is locked, and once it is open.
    using FeatureIcons = std::vector<Shared<Sprite>>;

    void Awake() override;
    void OnEnable() override { AfterShow(); }
    void Start() override;

    void CollectSlots();

    static inline Ref<EquipDialog> instance;
    Ref<RawImage> _modelShow;
    Ref<ModelRot> modelRot;
    Ref<Text> powerText;
    Ref<Button> closeBtn;
    Ref<Button> BaseInfoBtn;
    Ref<Button> fenjieBtn;
    Ref<Button> fashionBtn;
    Ref<Button> yinengBtn;
    Ref<Button> hecheng;
    FeatureIcons hechengIcon;
    FeatureIcons fenjieIcon;
    FeatureIcons juexiongIcon;
    FeatureIcons shizhuangIcon;
};

}  // namespace game
