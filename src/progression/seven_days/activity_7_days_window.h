#pragma once

#include "progression/events/title_btn.h"
#include "progression/seven_days/items_plane_7days.h"
#include "ui/windows/window_shell.h"

namespace engine {
class Image;
}

namespace game {

class PanelTitle;
class RewardRow;
class UIFXHander;

/// The seven-day event's screen: a tab of tasks and a big award for each day, and the gifts that the tasks' points
/// open. Days and gifts are numbered from 0 here.
class Activity7DaysWindow : public WindowShell {
public:
    using TitleBtn = game::TitleBtn;

    /// One gift box on the point bar.
    class ProgressItem {
    public:
        ProgressItem(Ref<SceneObject> box, int id);

        void ChangeState(BtnState state);
        /// Claims it, or else shows what it holds.
        void OnClick();

        int id;
        Ref<Button> btn;
        Ref<SceneObject> img_Cliam;  ///< Marks it as reached.
        Ref<SceneObject> img_GiftOpen;
        Ref<SceneObject> img_GiftClose;
        Ref<Text> txt_targetProgress;
        BtnState m_btnState = BtnState::None;
        Shared<UIFXHander> uIFXHander;
    };

    Activity7DaysWindow()
        : WindowShell(AnimStep::Clip("Activity7DaysWindow_add"), AnimStep::Clip("Activity7DaysWindow_edd")) {}

    static Ref<Activity7DaysWindow> Instance() { return instance; }
    /// Grants and shows the rewards of a task, a gift or a big award.
    static void Grant(const RewardRow& row);

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override;
    void OnClose() override;

    /// Shows that day. The one after the current day can be looked at too.
    void ShowUpdateTitleBtn(int id);
    /// Rebuilds the task rows.
    void ChangeState();
    /// Builds them if there are none.
    void CreationItem();
    void Sorting();
    /// After a row's claim.
    void OnClcikCliamAward();

    void SetActivityProgress();
    void ShowGiftAwardPlane(int id);
    void CloseGiftAwardPlane();

    void SetBigAward(int day);
    void OnClickGetBigAward();

private:
    static constexpr float kCountdownStep = 0.5f;

    void Awake() override;
    void Update() override;
    void OnEventEnd();
    void ShowBigAwardFace(BtnState state);

    static inline Ref<Activity7DaysWindow> instance;

    Ref<PanelTitle> panelTitle;
    Ref<Text> txt_time;
    Ref<SceneObject> _titleTrf;
    Ref<ItemsPlane7days> itemsPlane;  ///< The rows are copies of it, under its parent.
    std::vector<Ref<PropItem_New>> bigAwardItems;
    Ref<Button> Btn_GetBigAward_goto;
    Ref<Button> Btn_GetBigAward_cliam;
    Ref<Button> Btn_GetBigAward_done;
    Ref<Text> txt_days;
    Ref<Text> txt_daysInfo;
    Ref<Image> img_Filled;
    Ref<Text> txt_progress;
    Ref<SceneObject> _progressItemTrf;
    Ref<SceneObject> awardPlane;  ///< The preview of a gift.
    Ref<Text> txt_showAwardInfo;
    std::vector<Ref<PropItem_New>> propItem_News;

    std::vector<TitleBtn> titleBtns;
    std::vector<ProgressItem> progressItems;
    std::vector<Ref<ItemsPlane7days>> taskMap;  ///< In the order shown.
    int currShowDays = -1;
    int defaultShowDays = -1;
    float _time = kCountdownStep;  ///< Since the countdown was written; the first frame writes it.
};

}  // namespace game
