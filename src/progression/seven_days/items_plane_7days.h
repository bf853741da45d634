#pragma once

#include "progression/seven_days/activity_7_days_data.h"
#include "ui/lists/ui_componet.h"

namespace engine {
class Text;
}

namespace game {

class PropItem_New;

/// The state of a task's row or of a gift box. Rows are listed from the highest down; `Unlock` waits for its day.
enum class BtnState { None, Done, GoTo, CanCliam, Unlock };

/// One task's row in the seven-day window. It tells the window of a claim with the message "OnClcikCliamAward".
class ItemsPlane7days : public UIComponet {
public:
    void Describe(Fields& fields) override;

    using UIComponet::Init;
    void Init(const std::string& key);
    void SetButtonState(BtnState state);
    /// Claims the task, or goes to it.
    void OnClcikCliam();
    /// Closes the window and leads to where the task can be advanced, unless that is still locked.
    Task GoTo();

    BtnState m_BtnState = BtnState::None;

private:
    void Claim();

    Ref<Text> txt_info;
    std::vector<Ref<PropItem_New>> items_new;
    Ref<Button> btn_get;
    Ref<Button> btn_done;
    Ref<Button> btn_unlock;
    Ref<Button> btn_goto;

    std::string m_Key;
    Shared<Activity7DaysData::ActivityClaimData> ActivityClaimDatas;
};

}  // namespace game
