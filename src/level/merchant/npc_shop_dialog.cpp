/*
 * Runs a merchant's visit from the opening of the window to the handing over of the goods.
 * `AfterShow` pauses the level, clears what an earlier visit left and draws the offer. A finished
 * video or a payment in diamonds leads to `TakeOffer`, which only notes the buffs and then leaves
 * through `TaklComplete`, as the close button does directly. The hero receives the buffs in
 * `AfterHide`, once the level is running again and before the run is stored.
 */
#include "level/merchant/npc_shop_dialog.h"

#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/method_extend.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/drop_prop.h"
#include "level/loading/level_manager.h"
#include "level/merchant/npc_shop_dialog_reference.h"
#include "level/merchant/npc_shop_ui_window.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/settle_accounts_item.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "screens/battle/buff_choice/buff_item.h"
#include "screens/battle/buff_choice/buff_tips_ui_window.h"
#include "screens/battle/current_run.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/ads/video_offers.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(NpcShopDialog);

namespace {

constexpr float kPressInterval = 0.5f;
constexpr float kFarewellAfterSale = 4;
constexpr float kFarewell = 2;
constexpr int kVideoButtonText = 10108;

// The keys are looked up with `Localised`, and `portrait` is an index into the view's
// `heraImages`.
struct Merchant {
    int nameKey;
    int messageKey;
    int portrait;
};

/// By `NpcShopDialog::Type`.
constexpr std::array<Merchant, 3> kMerchants{{{10088, 10089, 2}, {10090, 10091, 1}, {10092, 10093, 0}}};

// The pools belong to the current level's configuration, so the same merchant can offer different
// buffs in another level.
GetBuffInfo::Entries Draw(GetBuffInfo::GetBuffType pool) {
    GetBuffInfo::Entries drawn;
    GetBuffInfo::GetRandomBuff(*NpcShopDialogController::GetCurrentLevelBuffInfo(), drawn, pool);
    return drawn;
}

}  // namespace

GetBuffInfo::Entries NpcShopDialogController::GetArmRandmoBuff() { return Draw(GetBuffInfo::GetBuffType::Arm); }

GetBuffInfo::Entries NpcShopDialogController::GetDinerRandmoBuff() { return Draw(GetBuffInfo::GetBuffType::Doctor); }

Shared<GetBuffInfo> NpcShopDialogController::GetCurrentLevelBuffInfo() {
    return LevelDataManager::Instance().levelConfig->getBuffInfo;
}

void NpcShopDialog::Awake() {
    m_reference = GetComponent<NpcShopDialogReference>();
    SetListener(m_reference->closeBtn, {this, [this] { TaklComplete(false); }});
    SetListener(m_reference->adBtn, {this, &NpcShopDialog::BuyWithVideo});
    SetListener(m_reference->diamondAdBtn, {this, &NpcShopDialog::BuyWithDiamonds});
    m_reference->diamondAdBtnText->SetText(ToText(kDiamondPrice));
    for (const NpcShopDialogEquipItems& cell : m_reference->equipItems) cell.equipItem->Init();
}

void NpcShopDialog::AfterShow(Type type, Ref<SceneObject> merchant) {
    if (const Ref<GameManager> level = GameManager::Instance()) level->ClearShowBuff();
    GameSettingsMangaer::Instance().SetPause(true);
    m_type = type;
    m_selfEntity = merchant;
    m_onHideAddBuff.clear();
    m_onHidePickEquip.clear();
    // `isLeaving` and `bDisableAward` are set during a visit and cleared only here. Without this,
    // a dialog shown again would refuse every press.
    bBTDelay = bDisableAward = isLeaving = false;
    ShowMerchant();
    ShowOffer();
}

void NpcShopDialog::ShowMerchant() {
    const NpcShopDialogReference& view = *m_reference;
    const Merchant& merchant = kMerchants.at(static_cast<int>(m_type));
    view.headImage->SetSprite(view.heraImages.at(merchant.portrait));
    view.npcName->SetText(Localised(merchant.nameKey));
    view.npcMessage->SetText(Localised(merchant.messageKey));
    view.adBtnText->SetText(Localised(kVideoButtonText));
    if (m_type != Type::Diner) view.adBtn->Object()->SetActive(shop::HasAds());
}

void NpcShopDialog::ShowOffer() {
    const NpcShopDialogReference& view = *m_reference;
    for (const NpcShopDialogEquipItems& cell : view.equipItems) cell.equipItem->Object()->SetActive(false);
    for (const Ref<SceneObject>& slot : view.buffItems) slot->SetActive(m_type == Type::Diner);

    // The doctor and the diner both draw from the `Doctor` pool.
    offer = m_type == Type::ArmDealer ? NpcShopDialogController::GetArmRandmoBuff()
                                      : NpcShopDialogController::GetDinerRandmoBuff();
    // The offer and the slots are matched by index, so the view needs at least as many slots as
    // buffs are drawn.
    for (int i = 0; i < Count(offer); ++i) {
        BuffItem(view.buffItems.at(i), offer.at(i)).UpdateInfo(offer.at(i), nullptr, i, true);
    }
}

bool NpcShopDialog::AcceptPress() {
    // `bBTDelay` covers the half second after a press, whereas the other two flags hold until the
    // next `AfterShow`.
    if (bBTDelay || bDisableAward || isLeaving) return false;
    bBTDelay = true;
    MyTimeManager::AddTimeTask(kPressInterval, {this, [this] { bBTDelay = false; }});
    return true;
}

void NpcShopDialog::BuyWithVideo() {
    if (!AcceptPress()) return;
    const auto onResult = [this](ADResult result) {
        // Any other result leaves the offer open, and the player can try again or pay.
        if (result == ADResult::Comlpete) TakeOffer();
    };
    SDKManager::ADMgr->PlayAwardAD(ADLocation::NpcShopArmAD, {this, onResult});
}

void NpcShopDialog::BuyWithDiamonds() {
    // The order matters: diamonds are spent only on an accepted press, and the offer is taken only
    // if the payment succeeds.
    if (AcceptPress() && Account().UseDiamond(kDiamondPrice, UseDiamondTo::NpcBuff, true)) TakeOffer();
}

void NpcShopDialog::TakeOffer() {
    // A video's result can arrive long after its press, when the offer may already have been paid
    // for. Setting and testing the flag in one step lets only the first purchase through.
    if (std::exchange(bDisableAward, true)) return;
    for (const GetBuff& buff : offer) m_onHideAddBuff.push_back(buff.buffName);
    TaklComplete(true);
}

void NpcShopDialog::TaklComplete(bool adComplete) {
    // The close button does not pass through `AcceptPress`, so this guard is what keeps a second
    // call from scheduling another broadcast.
    if (std::exchange(isLeaving, true)) return;
    if (const Ref<GameManager> level = GameManager::Instance()) {
        // The level's tasks are told 4 seconds after a sale, or 2 seconds after a plain goodbye.
        // Without a level there is no broadcast, but the window still closes.
        MyTimeManager::AddTimeTask(adComplete ? kFarewellAfterSale : kFarewell,
                                   {level, [] { EventCenter::Broadcast(MyEventType::NpcShopTalkComplete); }});
    }
    UIManager::CloseUIWindow<NpcShopUIWindow>();
}

void NpcShopDialog::AfterHide() {
    // Comes before the check for a level, so the pause is lifted even when there is none.
    GameSettingsMangaer::Instance().SetPause(false);
    const Ref<GameManager> level = GameManager::Instance();
    if (!level) return;
    // Has to come before saving, so that the hero already has the buffs when the run is stored.
    HandOverPurchases();
    // On level 3 the run is saved with 4.
    level->SaveGame(LevelManager::Instance().level + 1);
}

void NpcShopDialog::HandOverPurchases() {
    // Both lists are emptied as they are read, so a second call would hand over nothing.
    const DropList items = std::exchange(m_onHidePickEquip, {});
    for (int i = 0; i < Count(items); ++i) DropProp::GetObject(items.at(i), m_selfEntity, i, Count(items));

    // A visit without a purchase ends here, with neither sound nor announcement. After one, both
    // come once, however many buffs were added.
    if (m_onHideAddBuff.empty()) return;
    for (const std::string& name : std::exchange(m_onHideAddBuff, {})) current_run::HeroBuffs()->AddBuff(name);
    AudioManager::Instance().PlaySounds(sound::kBuffGained);
    BuffTipsUIWindow::Announce();
}

}  // namespace game
