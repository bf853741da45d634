/*
 * Shows a queue of gained buffs, each for a moment, and then closes the window. AfterShow copies
 * the level's list; from there ShowBuff sets a timer for Hide, which drops the shown buff and
 * either plays the exit clip and goes on to ShowNext, or finishes. These delayed steps pass
 * through InThisOpening, so those left from an earlier opening do nothing.
 */
#include "screens/battle/buff_choice/buff_tips_dialog.h"

#include "combat/buffs/buff_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "screens/battle/buff_choice/buff_tips_ui_window.h"
#include "screens/sprites.h"
#include "ui/windows/ui_manager.h"

namespace game {
namespace {

constexpr const char* kFramePicture = "UIAssets/BuffPanel/buff_img_8_2_{0}.png";
constexpr const char* kBandPicture = "UIAssets/BuffPanel/buff_img_8_1_{0}.png";
constexpr int kPurpleQuality = 2;
constexpr Color kPurple = Color::Hex(0xFC00FF);
constexpr Color kOrange = Color::Hex(0xFF9600);
constexpr float kSecondsPerBuff = 1.5f;

}  // namespace

REGISTER_COMPONENT(BuffTipsDialog);

void BuffTipsDialog::Awake() {
    window = Object()->GetComponentInParent<BuffTipsUIWindow>();
    _buffNameTxt = Object()->At<Text>("DiKuang1/NameText");
    _tipsTxt = Object()->At<Text>("DiKuang1/TipsText");
    _icon = Object()->At<Image>("DiKuang2/icon");
    _dikuang1 = Object()->At<Image>("DiKuang2/dikuang");
    _dikuang2 = Object()->At<Image>("DiKuang3/dikuang");
}

void BuffTipsDialog::AfterShow() {
    // Makes steps still waiting from the previous opening stale, before new ones are set up.
    ++openings;
    m_tempList.clear();
    if (const Ref<GameManager> level = GameManager::Instance()) m_tempList = level->m_tempList;
    // The level can have gone, or emptied its list, while the window was loading.
    m_tempList.empty() ? UIManager::CloseUIWindow(window, false) : ShowBuff(m_tempList.front());
}

void BuffTipsDialog::ShowBuff(const Shared<BuffInfo>& buffInfo) {
    _buffNameTxt->SetText(buffInfo->GradedName());
    // Quality 2 is purple; any other is orange.
    _buffNameTxt->SetColor(buffInfo->Quality == kPurpleQuality ? kPurple : kOrange);
    _tipsTxt->SetText(Localised(buffInfo->displayInfo));
    // Pictures are numbered one below the quality, so quality 3 takes number 2.
    _dikuang1->SetSprite(LoadSprite(kFramePicture, buffInfo->Quality - 1));
    _dikuang2->SetSprite(LoadSprite(kBandPicture, buffInfo->Quality - 1));
    _icon->SetSprite(LoadSprite(buffInfo->IconAddress()));
    MyTimeManager::AddTimeTask(kSecondsPerBuff, InThisOpening(&BuffTipsDialog::Hide));
}

void BuffTipsDialog::Hide() {
    // The first entry is the buff just shown. Once the last is dropped there is no exit clip
    // between buffs, and Finish closes the window.
    if (!m_tempList.empty()) m_tempList.erase(m_tempList.begin());
    if (m_tempList.empty()) return Finish();
    window->PlayAnimagor(BuffTipsUIWindow::kExitClip, InThisOpening(&BuffTipsDialog::ShowNext));
}

void BuffTipsDialog::ShowNext() {
    window->PlayAnimagor(BuffTipsUIWindow::kEnterClip);
    // Hide has made sure that the list is not empty.
    ShowBuff(m_tempList.at(0));
}

void BuffTipsDialog::Finish() {
    if (const Ref<GameManager> level = GameManager::Instance()) {
        // Empties the level's own list, as only this dialog's copy has been used up so far.
        level->ClearShowBuff();
    } else {
        Log::Error("为什么gamemanager instance is null 会走这里?");
    }
    UIManager::CloseUIWindow(window);
}

// Notes the opening's number now and compares it when the step is due. A step set up in opening 1
// is dropped if opening 2 has begun or the window has closed.
Action<> BuffTipsDialog::InThisOpening(void (BuffTipsDialog::*step)()) {
    const auto guarded = [this, step, opening = openings] {
        if (opening == openings && UIManager::GetIsExits(window)) (this->*step)();
    };
    return {this, guarded};
}

}  // namespace game
