/*
 * Carries out the enhance panel's buttons: raising the level of one or all worn slots, adding
 * stars, and rerolling an item's lines. RunAction sends each button id to its method. The paid
 * actions check and charge first and change the slot only when the payment went through, then
 * redraw through UpdateBtnUI and switch off red dots that no longer apply. A reroll takes two
 * steps: Recoin draws new lines and leaves them pending, with isRecion false, until they are
 * confirmed or discarded.
 */
#include "engine/animation/animator.h"
#include "equipment/enhance/intensify_knapsack.h"
#include "equipment/enhance/intensify_ui_window.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/screen/equip_display.h"
#include "equipment/screen/equip_texts.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "foundation/tasks/coroutine_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "ui/effects/ui_effect_manager.h"

namespace game {

using namespace EquipDisplay;
using namespace intensify_tab;

namespace {

// Items below this quality are turned away before any gems are charged.
constexpr int kLowestRerolledQuality = 2;
constexpr Vec3 kLevelEffectPlace{0, -250, 0};
constexpr float kLevelEffectSeconds = 1.3f;
constexpr float kBurstSeconds = 1;
constexpr float kStarLostSeconds = 1.7f;
constexpr float kStarGainedSeconds = 1.2f;

// An empty slot cannot rise, and the account's level is the ceiling. With an account at level 20 a
// slot at 19 can still rise, and one at 20 cannot.
bool CanRise(const EquipUseInfo& slot) { return slot.equipInfos && slot.level() < Account().UserLevel(); }

std::int64_t LevelPrice(const EquipUseInfo& slot) { return EquipTools::GetUpgradeLevel(slot.equipInfos, 1); }

// CanRise comes first so that no price is asked for an empty slot.
bool CanAffordLevel(const EquipUseInfo& slot) { return CanRise(slot) && Account().UserMoney() >= LevelPrice(slot); }

// The kind is put into the pattern to get the path of that slot's own dot, which is switched off
// only if it is active.
void SwitchDotOff(const std::string& pattern, AllEquipType kind) {
    const std::string path = Format(pattern, kind);
    if (RedPointManager::Instance().CheckPoint(path)) RedPointManager::Instance().UnActivePoint(path);
}

void SaveAndSum() {
    EquipManager::Instance().SetEquipSave();
    EquipManager::Instance().UseAllInfoUpdate();
}

// The handle is returned so that the caller can end the effect early, as ShowUpgradeStar does.
Shared<UIFXHander> PlayEffect(const char* name, float seconds, Ref<SceneObject> parent, Vec3 place) {
    EffectPlayInfo effect;
    effect.Name = name;
    effect.Duration = seconds;
    effect.Position = place;
    effect.ScaleAdd = Vec3(1);
    return UIEffectManager::Instance().GetEffect(effect, parent);
}

}  // namespace

// A button id without a case does nothing.
void IntensifyKnapsack::RunAction(int button) {
    // A redraw during the closing clip would take the preview from the hero again.
    if (!IntensifyUIWindow::IsOpen()) return;
    switch (button) {
        case kLevelOne: return UpgradeLevel();
        case kLevelAll: return UpgradeLevelMax();
        case kAddStar: return UpgradeStar();
        case kDraw: return Recoin();
        case kConfirm: return NotarizeRecoin();
        case kDiscard: return NoNotarizeRecoin();
    }
}

// Levels

void IntensifyKnapsack::UpgradeLevel() {
    Log::Info("升级Equip");
    // The ceiling is tested before the payment, so that a slot that cannot rise costs nothing.
    if (!CanRise(*equipInfos)) return ShowTip(text::kSlotAtAccountLevel);
    if (!Account().UseMoney(LevelPrice(*equipInfos), UseMoneyTo::UpgradeEquip, true)) return;
    CelebrateLevel();
    equipInfos->SetLevel(equipInfos->level() + 1);
    EquipTools::AchievementLevel(1);
    SaveAndSum();
    UpdateBtnUI(id, nullptr, false);
    IntensifyUIWindow::Send({IntensifyUIWindow::kUpgrade, equipInfos});
    // Tested after the rise, so both the new level and the money left count.
    if (!CanAffordLevel(*equipInfos)) UnActivePoint(RedPointPath::IntensifyLv);
}

// Pays for the whole upgrade at once if the money covers it. If it does not, the slots are raised
// one at a time as far as the money goes. When none could rise that way, the full price is still
// requested, and a refusal ends the method.
void IntensifyKnapsack::UpgradeLevelMax() {
    Log::Info("升级max");
    const std::int64_t total = EquipTools::GetUpgradeConsume();
    // LevelAffordableSlots spends money itself, so it must stay behind the comparison and run only
    // when the total is too high.
    const bool someRose = Account().UserMoney() < total && LevelAffordableSlots();
    if (!someRose) {
        if (!Account().UseMoney(total, UseMoneyTo::UpgradeEquip, true)) return;
        if (!EquipTools::AllUseEquipUpgrade()) return ShowTip(text::kSlotAtAccountLevel);
    }
    CelebrateLevel();
    EquipManager::Instance().UseAllInfoUpdate();
    UpdateBtnUI(id, nullptr, true);
    IntensifyUIWindow::Send({IntensifyUIWindow::kUpgrade, equipInfos});
    CheckAllPoint_Lv();
}

/// Returns whether any slot rose.
bool IntensifyKnapsack::LevelAffordableSlots() {
    bool someRose = false;
    // Each slot rises by one level at most, in list order, and one that is too dear is skipped
    // without ending the loop. With 260 gold and prices of 100, 300 and 150, the first and third
    // slots rise and 10 gold is left.
    for (const Shared<EquipUseInfo>& slot : EquipTools::GetWornSlots()) {
        if (!CanRise(*slot) || !Account().UseMoney(LevelPrice(*slot), UseMoneyTo::UpgradeEquip, false)) continue;
        slot->SetLevel(slot->level() + 1);
        someRose = true;
    }
    // One save after the loop covers all the slots that rose.
    if (someRose) EquipManager::Instance().SetEquipSave();
    return someRose;
}

void IntensifyKnapsack::CelebrateLevel() {
    PlaySound(sound::kEnhance);
    PlayUpgradeEffect();
}

void IntensifyKnapsack::PlayUpgradeEffect() {
    PlayEffect("FX_UI_zb_shengji_new", kLevelEffectSeconds, _universalTrf, kLevelEffectPlace);
}

void IntensifyKnapsack::UnActivePoint(const std::string& pattern) const {
    SwitchDotOff(pattern, equipInfos->allEquipType);
}

// The slots share the same money, so one purchase can put a level out of reach for others. That is
// why the dots of all worn slots are checked.
void IntensifyKnapsack::CheckAllPoint_Lv() {
    for (const Shared<EquipUseInfo>& slot : EquipTools::GetWornSlots()) {
        if (!CanAffordLevel(*slot)) SwitchDotOff(RedPointPath::IntensifyLv, slot->allEquipType);
    }
}

// Stars

void IntensifyKnapsack::UpgradeStar() {
    Log::Info("升星");
    if (Item()->starLevel >= iMaxStar) return;
    // The gems are spent before the outcome is known, and a failed attempt does not return them.
    if (!Account().UseGem(EquipTools::GetUpgradeStar(Item()), UseGemFrom::AdvancedEquip, true)) return;
    if (EquipTools::IsUpgradeStarSucceed(equipInfos)) CelebrateStar();
    UpdateBtnUI(id, nullptr, true);
    SaveAndSum();
    // Item() is read again after the attempt, so the price is that of the star now due.
    if (Account().UserGem() < EquipTools::GetUpgradeStar(Item()) || Item()->starLevel >= iMaxStar) {
        UnActivePoint(RedPointPath::IntensifyStar);
    }
}

void IntensifyKnapsack::CelebrateStar() {
    const auto hideBursts = [this] {
        for (const Ref<SceneObject>& burst : arrObjShengXingEff) burst->SetActive(false);
    };
    for (const Ref<Animator>& medal : arrAnimShengXing) medal->Play("FX_UIshengxing_dh1");
    // Switching the bursts off first makes one that is still showing start again.
    hideBursts();
    for (const Ref<SceneObject>& burst : arrObjShengXingEff) burst->SetActive(true);
    CoroutineManager::WaitForSeconds(kBurstSeconds, {this, hideBursts});
    PlaySound(sound::kStarUp);
}

// Stars count from 1, so star 1 is at index 0 of `stars`.
void IntensifyKnapsack::ShowUpgradeStar(int starNum, bool remove) {
    const Ref<SceneObject> star = stars.at(starNum - 1);
    if (!remove) {
        // The handle is kept under the star's number, so that losing the star can cut this effect
        // short.
        starEffects[starNum] = PlayEffect("FX_ui_shengxi_xx_tx", kStarGainedSeconds, star->Parent(), Vec3(0));
        return star->SetActive(true);
    }
    // Ends the gain effect before the star breaks. A star that is already dark gets no breaking
    // effect.
    if (const Shared<UIFXHander> shine = starEffects[starNum]) shine->OnComplete();
    if (!star->IsActiveSelf()) return;
    PlayEffect("FX_ui_shenxingshibei_posui", kStarLostSeconds, star->Parent(), {Vec2(star->Position()), 0});
    star->SetActive(false);
}

// Zero means that there is no star to light. The effect is the second child of the star's parent,
// beside the star itself.
void IntensifyKnapsack::ShowStarEffect(int starNum) {
    if (starNum > 0) stars.at(starNum - 1)->Parent()->Child(1)->SetActive(true);
}

// Rerolls

void IntensifyKnapsack::Recoin() {
    Log::Info("重铸");
    if (Item()->quality < kLowestRerolledQuality) return ShowTip(text::kTooPlainToReroll);
    if (!Account().UseGem(EquipTools::GetRecoin(Item()), UseGemFrom::AdvancedEquip, true)) return;
    PlaySound(sound::kReroll);
    UnActivePoint(RedPointPath::IntensifyRecoin);
    // For the preview tab UpdateBtnUI redraws only the header and buttons, so the rows need the
    // separate call that follows.
    UpdateBtnUI(kPreview, nullptr, false);
    UpdateIntensifyDataItem(kPreview, true);
    // Marks the draw as pending. Until it is settled, returning to the reroll tab leads to the
    // preview again.
    isRecion = false;
    EventCenter::Broadcast(MyEventType::Activity7Days, seven_days_task::kRerolls, 1, true, false);
}

void IntensifyKnapsack::NotarizeRecoin() {
    Log::Info("重铸");
    isRecion = true;
    // The drawn lines go into the item before the redraw, so that the reroll tab already shows
    // them.
    Item()->SetRecoin(equipDataItems);
    UpdateBtnUI(kReroll, equipInfos, false);
    SaveAndSum();
}

void IntensifyKnapsack::NoNotarizeRecoin() {
    Log::Info("重铸");
    // Must be set before the redraw. Otherwise InfoStruct::IsShow would take the draw as still
    // pending and go back to the preview.
    isRecion = true;
    UpdateBtnUI(kReroll, nullptr, false);
    equipDataItems.clear();
}

}  // namespace game
