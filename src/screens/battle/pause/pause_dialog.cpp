/*
 * Holds the game still while the pause window is up and lists the hero's buffs. AfterShow sets the
 * pause, switches the joystick off and fills a set of rows that is kept and reused. Both buttons
 * end in OnBtnClick, which resets the time scale and then either gives the run up or goes on;
 * going on reverses what AfterShow did.
 */
#include "screens/battle/pause/pause_dialog.h"

#include "combat/buffs/buff_able.h"
#include "combat/buffs/buff_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "level/data/level_persisten_data.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "screens/battle/current_run.h"
#include "screens/battle/pause/pause_ui_window.h"
#include "screens/sprites.h"
#include "ui/windows/ui_manager.h"

namespace game {
namespace {

constexpr const char* kRowPicture = "UIAssets/Pause/paused_img_{0}.png";
constexpr const char* kVampireBuff = "XiXueGuiDefault_BuffInfo";  ///< It belongs to the fashion, not to the run.
constexpr int kRowsAtFirst = 10;

std::vector<std::string> ListedBuffs() {
    const Ref<BuffAble> buffs = current_run::HeroBuffs();
    if (!buffs) return {};
    // Each buff is named once, however often the hero holds it, and only if it is meant for
    // display.
    auto names = buffs->GetAllBuffNameCountNoRepeat([](Shared<BuffInfo> buff) { return buff->displayToPlayer; });
    std::erase(names, kVampireBuff);
    return names;
}

void GiveUp() {
    UIManager::CloseUIWindow<PauseUIWindow>();
    // Cleared before the broadcasts, so that whoever handles GameOver already finds it at 0.
    current_run::Record().SetResurgence(0);
    EventCenter::Broadcast(MyEventType::GameExit);
    EventCenter::Broadcast(MyEventType::GameOver);
}

void GoOn() {
    // The joystick and the pause setting are restored in the callback given to CloseUIWindow, so
    // play resumes only when that is called.
    UIManager::CloseUIWindow<PauseUIWindow>(true, [](Ref<UIWindowBase>, const Args&) {
        current_run::ActivateJoystick(true);
        GameSettingsMangaer::Instance().SetPause(false);
    });
}

}  // namespace

REGISTER_COMPONENT(PauseDialog);

PauseDialog::PauseBuffItem::PauseBuffItem(SceneObject& row)
    : bg(row.GetComponent<Image>()), icon(row.At<Image>("icon")), name(row.At<Text>("nameTxt")) {}

void PauseDialog::PauseBuffItem::UpdateUI(const std::string& buffName, bool isShow) const {
    bg->Object()->SetActive(isShow);
    // An unused row comes with an empty name, so it returns before the buff is looked up.
    if (!isShow) return;
    const Shared<BuffInfo> buff = BuffManager::GetBuffInfo(buffName);
    name->SetText(buff->GradedName());
    bg->SetSprite(LoadSprite(kRowPicture, buff->Quality));
    icon->SetSprite(LoadSprite(buff->IconAddress()));
}

void PauseDialog::Awake() {
    _buffNumber = Object()->At<Text>("BackGround/Title/Left/Text");
    _backBtn = Object()->At<Button>("BackGround/Btns/Back");
    _goOnBtn = Object()->At<Button>("BackGround/Btns/GoOn");
    contentTrf = Object()->At("BackGround/Content/ScrollView/Viewport/Content");
    itemObject = contentTrf->At("Item");
    // The template stays hidden and serves only for copying; UpdateUI switches the copies on as
    // they are needed.
    itemObject->SetActive(false);
    for (int i = 0; i < kRowsAtFirst; ++i) CreateItem();
    // Each handler holds its own copy of the button, by which OnBtnClick tells the two apart.
    for (const Ref<Button> btn : {_backBtn, _goOnBtn}) btn->onClick += {this, [this, btn] { OnBtnClick(btn); }};
}

PauseDialog::PauseBuffItem PauseDialog::CreateItem() {
    return pauseBuffItems.emplace_back(*Instantiate(itemObject, contentTrf));
}

void PauseDialog::AfterShow() {
    GameSettingsMangaer::Instance().SetPause(true);
    current_run::ActivateJoystick(false);
    // Despite the field's name this is the experience level, not the number of buffs.
    _buffNumber->SetText(ToText(current_run::XpLevel()));
    ListBuffs();
}

void PauseDialog::ListBuffs() {
    const std::vector<std::string> names = ListedBuffs();
    Object()->At("BackGround/Content/Empty")->SetActive(names.empty());
    while (pauseBuffItems.size() < names.size()) CreateItem();
    // Rows are hidden and not destroyed: with 10 rows and 3 names, the first 3 are filled and the
    // other 7 switched off for a later, longer list.
    for (int row = 0; row < Count(pauseBuffItems); ++row) {
        const bool isUsed = row < Count(names);
        pauseBuffItems.at(row).UpdateUI(isUsed ? names.at(row) : "", isUsed);
    }
}

void PauseDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    Time::SetScale(1);
    PauseUIWindow::bHide = true;
    btn == _backBtn ? GiveUp() : GoOn();
}

}  // namespace game
