/*
 * Fills the currency bar and keeps it current. Start walks the entries of titleInfos and, for
 * each, wires the button, loads the icon, writes the present amount and subscribes to the account
 * events of its type. A later event reaches a setter, which looks its entry up by type and writes
 * to the widgets, and a type without an entry is passed over quietly. An entry's icon also serves
 * as the target that MainSceneFX sends its shower to.
 */
#include "screens/lobby/panel_title.h"

#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "foundation/time/time_stamp_timer_component.h"
#include "foundation/util/tools.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/unlocks/unlock_keys.h"
#include "progression/unlocks/unlock_manager.h"
#include "screens/lobby/universal_dialog.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

std::string IconOf(TokenType type) {
    const auto prop = [](const char* code) { return ItemTools::GetItemIcon_Path(ItemType::Prop, code); };
    switch (type) {
        case TokenType::Gold: return prop(ItemTools::JinBi);
        case TokenType::Diamond: return prop(ItemTools::ZuanShi);
        case TokenType::Gem: return prop(ItemTools::BaoShi);
        case TokenType::Power: return prop(ItemTools::TiLi);
        case TokenType::YiNeng: return prop(ItemTools::YiNeng);
        case TokenType::JueXingShi: return prop(ItemTools::JueXingShi);
        case TokenType::TianFu: return prop(ItemTools::TianFu);
        case TokenType::XpSlider: break;
    }
    // XpSlider ends up here, as it has no prop code to take an icon from.
    return "UIAssets/MainPanel/icon_level.png";
}

// Serves both gold and diamonds. While the store is locked, the player gets the lock's tip and no
// change of page.
void GoToStore() {
    if (UnlockManager::Instance().GetIsUnlock(unlock::kStore)) {
        UniversalDialog::Instance()->UpdateShow(lobby_page::kStore, false, true);
    } else {
        UnlockManager::Instance().ShowLockTip(unlock::kStore);
    }
}

}  // namespace

REGISTER_COMPONENT(PanelTitle);

void PanelTitle::TitleInfo::Describe(Fields& fields) {
    fields("tokenType", tokenType);
    fields("self", self);
    fields("btn", btn);
    fields("img_icon", img_icon);
    fields("value", value);
    fields("slider", slider);
}

void PanelTitle::Describe(Fields& fields) { fields("titleInfos", titleInfos); }

void PanelTitle::Start() {
    for (const TitleInfo& entry : titleInfos) UpdateTxt(entry);
}

void PanelTitle::UpdateTxt(const TitleInfo& entry) {
    // An entry may lack a button, an icon or a slider, but `self` and `value` are used without a
    // test and must be set.
    entry.self->SetActive(true);
    if (entry.btn) {
        // Cleared first, so that one click gives one call even if the entry is set up again. This
        // also removes handlers that others put on the button.
        entry.btn->onClick.Clear();
        entry.btn->onClick += {this, [this, type = entry.tokenType] { OnClickAddBtn(static_cast<int>(type)); }};
    }
    if (entry.img_icon) entry.img_icon->SetSprite(ResMgr::LoadAsset<Sprite>(IconOf(entry.tokenType)));
    // Runs for the talent entry too, although it is hidden next, so its amount is already current
    // when it comes into view.
    Follow(entry.tokenType);
    // The tab bar shows it on the talent page.
    if (entry.tokenType == TokenType::TianFu) entry.self->SetActive(false);
}

// The bus drops these listeners when the bar is destroyed.
void PanelTitle::Follow(TokenType type) {
    const UserPersisten& account = Account();
    // Each case writes the present amount itself, so the bar is right before the first event
    // comes.
    switch (type) {
        case TokenType::Gold:
            SetAmount(type, account.UserMoney());
            return EventCenter::Addlistener(MyEventType::UserMoney, this, &PanelTitle::SetMoneyTxt);
        case TokenType::Diamond:
            SetAmount(type, account.UserDiamond());
            return EventCenter::Addlistener(MyEventType::UserDiamond, this, &PanelTitle::SetDiamondTxt);
        case TokenType::Gem:
            SetAmount(type, account.UserGem());
            return EventCenter::Addlistener(MyEventType::UserGem, this, &PanelTitle::SetGemTxt);
        case TokenType::Power:
            // Lambdas choose between the two overloads of SetMpTxt, whose bare name would be
            // ambiguous here. This one takes the amount from the event, and the next reads it from
            // the account.
            EventCenter::Addlistener(MyEventType::UserMp, this, [this](int mp) { SetMpTxt(mp); });
            // Coming back to the game draws the power again and sets the countdown going or stops
            // it to match.
            EventCenter::Addlistener(MyEventType::ApplicationContinue, this, [this] { SetMpTxt(); });
            return SetMpTxt();
        case TokenType::XpSlider:
            SetXpTxt(0);
            // A new level changes both the number and the share of the slider, so XP and level
            // events lead to the same redraw.
            EventCenter::Addlistener(MyEventType::UserXP, this, &PanelTitle::SetXpTxt);
            return EventCenter::Addlistener(MyEventType::UserLevel, this, &PanelTitle::SetXpTxt);
        case TokenType::YiNeng:
            SetAmount(type, account.UserCultivation());
            return EventCenter::Addlistener(MyEventType::UserCultivation, this, &PanelTitle::SetYiNengText);
        case TokenType::JueXingShi:
            SetAmount(type, account.UserAwakenStone());
            return EventCenter::Addlistener(MyEventType::UserAwakenStone, this, &PanelTitle::SetJueXingShiText);
        case TokenType::TianFu:
            SetAmount(type, account.UserTalentEnergy());
            return EventCenter::Addlistener(MyEventType::UserTalentEnergy, this, &PanelTitle::SetTianFuText);
    }
}

// Gives the first entry of the type, as a copy. Its references still lead to the live widgets, so
// writing through the copy changes the screen.
std::optional<PanelTitle::TitleInfo> PanelTitle::GetTitle(TokenType type) const {
    const auto found = std::ranges::find(titleInfos, type, &TitleInfo::tokenType);
    return found == titleInfos.end() ? std::nullopt : std::optional(*found);
}

Ref<SceneObject> PanelTitle::GetCionsObj(TokenType type) const {
    for (const TitleInfo& entry : titleInfos) {
        // Passes over hidden entries, so nothing flies to a counter out of sight. The search ends
        // at the first active entry of the type, even if that has no icon, and the result is then
        // null, which AddCoinsFX takes as nothing to do.
        if (entry.tokenType != type || !entry.self->IsActiveSelf()) continue;
        return entry.img_icon ? entry.img_icon->Object() : nullptr;
    }
    return nullptr;
}

void PanelTitle::SetAmount(TokenType type, std::int64_t amount) {
    if (const auto entry = GetTitle(type)) entry->value->SetText(Tools::ValueChange(static_cast<double>(amount)));
}

// The argument is ignored, because it comes from either of two events. Both figures are read from
// the account instead.
void PanelTitle::SetXpTxt(int) {
    const auto entry = GetTitle(TokenType::XpSlider);
    if (!entry) return;
    entry->value->SetText(ToText(Account().UserLevel()));
    if (entry->slider) {
        // Whole-number division would give 0 until the level is full, hence the casts. With 30 XP
        // of 120 the slider stands at 0.25.
        entry->slider->SetValue(static_cast<float>(Account().UserXP()) / static_cast<float>(Ephemeral().WantXp()));
    }
}

void PanelTitle::SetMpTxt() { SetMpTxt(Account().UserMp()); }

// The recovery countdown runs only below the maximum. With a maximum of 30, a power of 12 gives
// "12/30" and a visible countdown, while 30, or a surplus of 35, hides it.
void PanelTitle::SetMpTxt(int mp) {
    const auto entry = GetTitle(TokenType::Power);
    if (!entry) return;
    const int most = UserDataTools::MpMax();
    entry->value->SetText(Format("{0}/{1}", mp, most));

    // The power entry's object must carry this component, with its display text set.
    const Ref<TimeStampTimerComponent> countdown = entry->self->GetComponent<TimeStampTimerComponent>();
    const bool recovering = mp < most;
    // The timer is chosen before the component is switched on, and is left alone when nothing is
    // recovering.
    if (recovering) countdown->SetTimer(std::string(EphemeralData::MPRecoverTimer));
    countdown->SetEnabled(recovering);
    countdown->DisplayTargetText->Object()->SetActive(recovering);
}

// The type arrives as an int and is cast back. Types without a case give the click sound and
// nothing more.
void PanelTitle::OnClickAddBtn(int type) {
    PlayClick();
    switch (static_cast<TokenType>(type)) {
        case TokenType::Gold:
        case TokenType::Diamond: GoToStore(); break;
        // This window is opened by name, so renaming it means changing this string as well.
        case TokenType::Power: UIManager::OpenUIWindow("BuyPowerUIWindow"); break;
        default: break;
    }
}

}  // namespace game
