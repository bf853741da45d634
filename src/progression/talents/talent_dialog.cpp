/*
 * Draws the talent tree and the details of one chosen talent, and buys levels for it. Start builds
 * one TianFuItem per row of the talent table; talent id, slot, icon and list index are the same
 * number. A click on a slot only moves the frame, changes m_curSelectTalentId and calls AfterShow,
 * while a purchase or a reset redraws everything through ReserView. Levels and price live in
 * GlobalData, which is asked anew at each redraw.
 */
#include "progression/talents/talent_dialog.h"

#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/manager/equip_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/util/tools.h"
#include "level/dungeon/global_data.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/achievements/achievent_config.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "progression/talents/talent_config.h"
#include "progression/talents/talent_reset_ui_window.h"
#include "screens/lobby/main_manager.h"
#include "ui/effects/ui_effect_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace text {
constexpr int kAccountLevelTooLow = 10177;
constexpr int kTalentLocked = 10516;
constexpr int kTalentMastered = 10517;
}  // namespace text

namespace {

constexpr int kTalentsWithoutLinks = 3;  ///< The last ones, which nothing follows.
constexpr int kTalentWithoutPercentSign = 7;
constexpr float kLevelEffectSeconds = 1.1f;

int TalentCount() { return ContentManager::Instance().DicTalentConfig.Size(); }

int LevelOf(int id) { return GlobalData::Instance().GetTalentLevel(id); }

// A talent opens when the one before it is at level 10, not merely begun. The test for a negative
// lastID comes first, so no level is looked up for it.
bool IsLocked(const TalentConfig& row) { return row.lastID >= 0 && LevelOf(row.lastID) < TalentDialog::maxLevel; }

std::string LevelText(int level) { return Format("{0}/{1}", level, TalentDialog::maxLevel); }

// The bonus is addValue times the level: 1.5 per level gives 6 at level 4, with a percent sign
// except for talent 7.
std::string EffectText(const TalentConfig& row, int level, std::string_view colour) {
    return Format("{0} <color={1}>+{2}{3}</color>", Localised(row.description), colour,
                  row.addValue * static_cast<float>(level), row.Id == kTalentWithoutPercentSign ? "" : "%");
}

}  // namespace

REGISTER_COMPONENT(TalentDialog);

TalentDialog::TianFuItem::TianFuItem(Ref<SceneObject> slot, int index, Ref<TalentDialog> page)
    : index(index),
      img_icon(slot->GetComponent<Image>()),
      btn(slot->GetComponent<Button>()),
      txt_level(slot->At<Text>("Image/Text")),
      img_lcok(slot->At("img_lcok")),
      obj_line_gray(slot->At("obj_line_gray")),
      obj_line_bright(slot->At("obj_line_bright")) {
    // Captures the index by value and not `this`: the items sit in a vector that may move them
    // while it grows.
    btn->onClick += {page, [page, index] { page->OnTalentBtnClick(index); }};
}

void TalentDialog::Describe(Fields& fields) {
    fields("_upgradeBtn", _upgradeBtn);
    fields("_resetBtn", _resetBtn);
    fields("Btn_reset", Btn_reset);
    fields("_selectFrame", _selectFrame);
    fields("txt_btnInfo", txt_btnInfo);
    fields("_costText", _costText);
    fields("_talentNameText", _talentNameText);
    fields("_talentLevelText", _talentLevelText);
    fields("_curTalentDescText", _curTalentDescText);
    fields("_nextTalentDescText", _nextTalentDescText);
    fields("_curTalentIcon", _curTalentIcon);
    fields("items", items);
    fields("img_allIcon", img_allIcon);
    fields("colortxt", colortxt);
}

void TalentDialog::Awake() {
    instance = this;
    for (const Ref<Button>& button : {_upgradeBtn, _resetBtn}) {
        button->onClick += {this, [this, button] { OnBtnClick(button); }};
    }
}

void TalentDialog::Start() {
    // Slots beyond the table are hidden and get no TianFuItem. `items` must hold at least as many
    // slots as there are talents.
    for (int id = TalentCount(); id < Count(items); ++id) items.at(id)->SetActive(false);
    for (int id = 0; id < TalentCount(); ++id) TianFuItems.emplace_back(items.at(id), id, this);
    // Needs the list built above. AfterShow then fills in talent 0, the initial choice.
    RefreshTree();
    AfterShow();
}

void TalentDialog::RefreshTree() {
    for (const TianFuItem& slot : TianFuItems) SetState(slot.index);
    // The levels of all talents count together: the button is hidden at 10 and shown at 11.
    Btn_reset->SetActive(GlobalData::Instance().AddTalentCount() >= resetNulockLevel);
}

void TalentDialog::SetState(int i) {
    const TianFuItem& slot = TianFuItems.at(i);
    const bool locked = IsLocked(*ContentHelp::FindTalentContent(i));
    const bool mastered = LevelOf(i) >= maxLevel;
    // With 20 talents, ids 0 to 16 have lines. The grey line stays active when the bright one is
    // shown as well.
    const bool hasLinks = i < TalentCount() - kTalentsWithoutLinks;
    slot.txt_level->SetText(LevelText(LevelOf(i)));
    slot.txt_level->SetColor(colortxt.at(locked ? kLocked : mastered ? kMastered : kLearnable));
    slot.img_lcok->SetActive(locked);
    slot.obj_line_gray->SetActive(hasLinks);
    slot.obj_line_bright->SetActive(hasLinks && mastered);
}

void TalentDialog::AfterShow() {
    const Shared<TalentConfig> row = ContentHelp::FindTalentContent(m_curSelectTalentId);
    const int level = LevelOf(row->Id);
    _talentNameText->SetText(Localised(row->tName));
    _talentLevelText->SetText(LevelText(level));
    _curTalentIcon->SetSprite(img_allIcon.at(row->Id));
    _curTalentDescText->SetText(EffectText(*row, level, "#FFFFFF"));
    // Written in every state; the mastered branch below empties it again, as there is no level 11.
    _nextTalentDescText->SetText(EffectText(*row, level + 1, "#6AE449"));

    // BuyLevel counts on this: the button shows only for an unlocked talent below the top level.
    _upgradeBtn->Object()->SetActive(!IsLocked(*row) && level < maxLevel);
    if (IsLocked(*row)) {
        txt_btnInfo->SetText(Localised(text::kTalentLocked));
    } else if (level >= maxLevel) {
        txt_btnInfo->SetText(Localised(text::kTalentMastered));
        _nextTalentDescText->SetText({});
    } else {
        txt_btnInfo->SetText({});
        // The price takes no talent id, so it is the same whichever talent is chosen.
        _costText->SetText(Tools::ValueChange(GlobalData::Instance().GetCostOfTalentLevelUp()));
    }
}

// A purchase ends here too. The whole tree is redrawn because a level gained in one talent can
// unlock another.
void TalentDialog::ReserView() {
    RefreshTree();
    AfterShow();
    EquipManager::Instance().UseAllInfoUpdate();
}

void TalentDialog::OnTalentBtnClick(int id) {
    PlayClick();
    // Copies a local position, so the frame and the slots have to share the same parent space.
    _selectFrame->SetLocalPosition(items.at(id)->LocalPosition());
    m_curSelectTalentId = id;
    AfterShow();
}

void TalentDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    if (btn == _upgradeBtn) BuyLevel();
    if (btn == _resetBtn) UIManager::OpenUIWindow<TalentResetUIWindow>();
}

void TalentDialog::BuyLevel() {
    GlobalData& talents = GlobalData::Instance();
    // The levels of all talents together are capped by the account level: at account level 12 with
    // 12 bought, only the tip appears.
    if (talents.AddTalentCount() >= Account().UserLevel()) {
        return EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(text::kAccountLevelTooLow));
    }
    upgradeTianFuDian = talents.GetCostOfTalentLevelUp();
    // A failed payment leaves before any event is sent or level added.
    if (!Account().UseTalentEnergy(upgradeTianFuDian, true)) return;

    // The level is added only further down, so the new total is the old one plus 1. With
    // AddTalentLevel moved above this line, the purchase would count twice.
    const int bought = talents.AddTalentCount() + 1;
    EventCenter::Broadcast(MyEventType::Achievement, achievement_chain::kTalents, bought, false, false);
    EventCenter::Broadcast(MyEventType::Activity7Days, seven_days_task::kTalents, bought, false, false);
    PlayLevelEffect();
    talents.AddTalentLevel(m_curSelectTalentId);
    if (MainManager::instance) MainManager::instance->RedPointListener(0);
    // Follows AddTalentLevel, so that listeners get the new level.
    EventCenter::Broadcast(MyEventType::TalentUpgrade, m_curSelectTalentId, LevelOf(m_curSelectTalentId));
    ReserView();
}

void TalentDialog::PlayLevelEffect() const {
    EffectPlayInfo effect;
    effect.Name = "FX_UI_tf_shengji1";
    effect.Duration = kLevelEffectSeconds;
    // A click puts the frame on the chosen slot, so its position is also where the effect belongs.
    effect.Position = _selectFrame->Position();
    effect.ScaleAdd = Vec3(1);
    UIEffectManager::Instance().GetEffect(effect, _selectFrame->Parent(), false);
}

}  // namespace game
