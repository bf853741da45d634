#pragma once

#include <array>
#include <vector>

#include "playerdata/cells/prop_data.h"
#include "progression/events/title_btn.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class PropItem_New;
class RewardTrack;

/// The content of the sign-in window: the calendar, the value fund and the growth fund, each on a tab.
class SigninDialog : public Component {
public:
    using TitleBtn = game::TitleBtn;

    /// Nothing until the window has first been opened.
    static Ref<SigninDialog> Instance() { return instance; }

    void Describe(Fields& fields) override;

    void ShowUpdateTitleBtn(int tab);
    void SetPlane(int tab);
    /// Refills the tab that is shown.
    void UpdateItem();
    void AfterShow() { UpdateItem(); }
    // The lists scroll only between these two.
    void PlayComplete() { SetScrolling(true); }
    void AfterHide() { SetScrolling(false); }

    void OnBtnClick(Ref<Button> button);
    // A cell that can be claimed calls one of these with its row's id.
    void OnClickSigninItem(int id);
    void OnClickValueItem(int id);
    void OnClickGrowUpItem(int id);

private:
    /// The widgets of a fund's tab.
    class FundPlane {
    public:
        FundPlane() = default;
        FundPlane(Ref<SceneObject> panel, const RewardTrack& fund, ShowItemUIType list);

        /// `reached` is the player's login days or level; `label` gives the text of the row with that id.
        void Show(const RewardTrack& fund, int reached, std::string (*label)(int id)) const;
        void Claim(RewardTrack& fund, int id) const;

        Ref<ScrollView> scrollRect;
        Ref<Button> btn_Buy;

    private:
        ShowItemUIType list = ShowItemUIType::None;
        Ref<Text> _signinNumText;
        Ref<SceneObject> _upTrf;  ///< Holds the rows.
        std::vector<Ref<PropItem_New>> newSAI;
        Ref<Text> txt_GetDiam;  ///< Paid out at the purchase.
        Ref<Text> txt_GetAllDiam;
    };

    enum Tab { kCalendar, kValueFund, kGrowthFund, kTabCount };

    void Awake() override;
    void ShowCalendar();
    void ShowValueFund() const;
    void ShowGrowthFund() const;
    void SetScrolling(bool on);

    static inline Ref<SigninDialog> instance;

    Ref<Button> _closeBtn;
    std::vector<TitleBtn> titleBtns;
    std::array<Ref<SceneObject>, kTabCount> signIns;
    int currShowPlaneIndex = kCalendar;

    Ref<Text> _signinNumText;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> _upTrf;
    std::vector<Ref<PropItem_New>> up;         ///< The days.
    std::vector<Ref<PropItem_New>> downItems;  ///< The bonuses.
    std::vector<Ref<Text>> txt_days;

    FundPlane valuePlane;
    FundPlane growUpPlane;
};

}  // namespace game
