#pragma once

#include "playerdata/account/chapter.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class ModelRot;
class ModelShow;

/// The lobby's home page: the hero, the selected chapter, the start button and the features' buttons. On entry it
/// queues the offers of this visit.
class MainDialog : public Component {
public:
    static Ref<MainDialog> Instance() { return instance; }
    void Describe(Fields& fields) override;

    /// The grade of the level gift, as it was on entry; 0 for none.
    int DiamsGiftGrade() const { return _diamsGiftGrade; }

    void SetFirstTopUpBtnActivity(bool shown);
    void SetBuyFashionBtnActivity(bool shown);
    void SetActivity7DaysHide();
    void SetHallowmasHide();

    void ChapterUpdate(Chapter chapter);
    void OnBtnClick(Ref<Button> button);

    /// No lobby has made its offers yet.
    static inline bool isStartApp = true;
    RESETS_STATIC_MEMBERS("MainDialog", [] { isStartApp = true; });

private:
    static constexpr float kRefreshSeconds = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Route(Ref<Button> button);
    void ShowFeatureButtons();
    void QueueOffers();
    static Task CheckNewVersion();

    static inline Ref<MainDialog> instance;

    Ref<Image> _mask;  ///< Covers the page for its first second.
    Ref<Text> _nameText;
    Ref<Text> _levelText;
    Ref<RawImage> _modelShow;
    Ref<ModelRot> modelRot;
    Shared<ModelShow> playerModel;
    Ref<Text> txt_BuyFashionTime;
    Ref<Text> txt_DiamsGiftTime;

    Ref<Button> _startGameBtn;
    Ref<Button> _chapterSelectionBtn;
    Ref<Button> _singinBtn;
    Ref<Button> _warMakesBtn;
    Ref<Button> _firstTopUpBtn;
    Ref<Button> _7daysActivitybtn;
    Ref<Button> btn_BuyFashion;
    Ref<Button> Btn_DiamsGift;
    Ref<Button> _sanBtn;  ///< Straight into chapter 3.
    Ref<Button> _carBtn;  ///< The fashion trial, in the editor only.
    // Nothing shows these four, and in the lobby they lead nowhere.
    Ref<Button> _achievementBtn;
    Ref<Button> _activityThemeBtn;
    Ref<Button> _offLineBtn;
    Ref<Button> _hallowmasBtn;

    int _diamsGiftGrade = 0;
    float _time = kRefreshSeconds;  ///< So that the first frame refreshes.
};

}  // namespace game
