#pragma once

#include "equipment/enhance/intensify_tab.h"
#include "equipment/model/equip_tools.h"

namespace engine {
class Animator;
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class IntensifyDataItem;
class ModelShow;
class RedPointsComponent;

/// The tabs of the enhance screen: what they show of one worn slot, and what their buttons do to it.
class IntensifyKnapsack : public Component {
public:
    // The stars after which the second and the third star line open
    static constexpr int iUnlock2Property = 20;
    static constexpr int iUnlock3Property = 60;
    static constexpr int iMaxStar = EquipTools::kMaxStar;

    /// A tab's button.
    struct InfoStruct {
        void UpdateLockState() const;
        void OnClick() const;
        /// The selected tab builds the rows.
        void IsShow(bool selected, bool effect) const;

        Ref<IntensifyKnapsack> knapsack;
        int id = 0;
        Ref<Button> baseTrf;
        Ref<SceneObject> maskTrf;  ///< Shows while it is selected.
        Ref<Text> name;
        Ref<RedPointsComponent> redPoints;
        Ref<SceneObject> img_lock;
    };

    /// An action's button.
    struct BtnStruct {
        Ref<Button> btn;
        int id = 0;
        Ref<Text> _leftText;
        Ref<Text> _leftValueText;  ///< The price.
        Ref<SceneObject> _leftIcon;
        Ref<SceneObject> effect;
    };

    void Describe(Fields& fields) override;

    /// The star within its grade, from 0, and that grade.
    static void GetStarNum(const Shared<EquipInfos>& item, int& starNum, int& grade);
    /// Draws the sockets anew on the screen that is showing.
    static void RefreshSockets();

    /// Shows a tab, unless it is locked. With a slot it turns to that one, and drops a pending reroll.
    void UpdateBtnUI(int tab, Shared<EquipUseInfo> slot, bool effect);
    /// The rows (intensify_rows.cpp).
    void UpdateIntensifyDataItem(int tab, bool effect);
    /// The item's preview and name, the line above the rows, and the buttons.
    void UpdateUI(bool effect);
    void HidePreview();

    // The buttons' actions (intensify_actions.cpp)
    void UpgradeLevel();
    /// A level for every slot, or for those that the gold is enough for.
    void UpgradeLevelMax();
    void UpgradeStar();
    /// Draws new reroll lines, which wait for one of the next two.
    void Recoin();
    void NotarizeRecoin();
    void NoNotarizeRecoin();

    // The effects of the star row, whose stars count from 1
    void ShowUpgradeStar(int starNum, bool remove);
    void ShowStarEffect(int starNum);

    Shared<EquipUseInfo> equipInfos;
    int id = intensify_tab::kLevel;
    bool isRecion = true;  ///< False while drawn lines wait for a decision.
    Shared<ModelShow> showingModel;

private:
    enum ButtonId { kLevelOne = 1, kLevelAll, kAddStar, kDraw, kConfirm, kDiscard };

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Shared<EquipInfos> Item() const { return equipInfos->equipInfos; }
    void BindTabs();
    void BindActions();
    void RunAction(int button);
    void UnRedPoint();

    /// The worn item once more, with a list of reroll lines of its own.
    Shared<EquipInfos> CopyOfItem() const;
    /// What the tab's action would make of the item.
    Shared<EquipInfos> Outcome(int tab);
    void ShowLines(int tab, const Shared<EquipInfos>& outcome, bool effect);
    void PreviewClosedStarLine(EquipDataItem& line, int index) const;
    void ShowSockets(bool effect);
    void SetIncludeEquip(int index);

    void ShowModel();
    void ShowInfo(const std::string& text, bool withIcon);
    void ShowMedal();
    void ShowLevel(bool shown);
    void ShowStar(bool shown);
    void ShowBgEffect();
    void ShowBtn(bool effect);
    void ShowAction(ButtonId button, int label, const std::string& price, bool effect);

    bool LevelAffordableSlots();
    void CelebrateLevel();
    void PlayUpgradeEffect();
    void CelebrateStar();
    void UnActivePoint(const std::string& pattern) const;
    static void CheckAllPoint_Lv();

    Shared<EquipInfos> next;    ///< The copy to compare with; it keeps the drawn lines while they wait.
    EquipLines equipDataItems;  ///< Those lines.
    std::vector<InfoStruct> infoStructs;
    std::vector<BtnStruct> btnStructs;
    std::vector<Ref<IntensifyDataItem>> intensifyDataItems;
    std::vector<Ref<RedPointsComponent>> redPoints_ronghe;

    Ref<SceneObject> _universalTrf;
    Ref<RawImage> modelShow;
    Ref<Text> _nameText;
    std::vector<Ref<SceneObject>> bgEffects;  ///< One for each quality.
    Ref<Text> _infoName;
    Ref<SceneObject> _infoIcon;
    Ref<Text> _levelText;
    Ref<Text> _starOddText;
    Ref<SceneObject> _starTrf;
    std::vector<Ref<SceneObject>> stars;
    std::map<int, Shared<UIFXHander>> starEffects;

    // The star medal
    std::vector<Ref<Text>> arrTxtShengXingNum;
    Ref<Text> txtShenXingPinJie;
    std::vector<Ref<Animator>> arrAnimShengXing;
    std::vector<Ref<SceneObject>> arrObjShengXingEff;        ///< Bursts for a new star.
    std::vector<Ref<SceneObject>> arrObjShengXingEffParent;  ///< Glows, by grade.
};

}  // namespace game
