/*
 * Plays the opening of one or ten chests and offers to open another. AfterShow blocks input with a
 * mask, resets the cards, starts the chest's clip and a task for each card, then prepares the next
 * offer; a last task lifts the mask when the cards are done. The open button pays for that offer,
 * and success leads through OpenAgain back to AfterShow with new contents. The card tasks and
 * SetButtonCanClick share the same delay fields, so their timings must be changed together.
 */
#include "shop/chests/open_treasure_ui_window.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/props/prop_info_config.h"
#include "playerdata/props/user_prop_info.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/popups/mask_windows.h"
#include "screens/rewards/award_info.h"
#include "shop/shop_texts.h"
#include "shop/store/store_dialog.h"
#include "ui/effects/ui_effect_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(OpenTreasureUIWindow);
REGISTER_COMPONENT(OpenTreasureBoxDialog);

namespace {

// The cell's index, not a count: ten cards use cells 0 to 9 and a single card uses the eleventh.
constexpr int kSingleCard = 10;
constexpr float kCardScale = 1.3f;
constexpr float kTurningGrowth = 1.1f;
constexpr const char* kCardBack = "hero_img_5_10";
constexpr int kCardEffectLayer = 1;
constexpr int kCostFontSize = 40;
constexpr int kVideoCostFontSize = 30;

void Play(int sound) { AudioManager::Instance().PlaySounds(sound); }

}  // namespace

void OpenTreasureUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("openTreasureBoxDialog", openTreasureBoxDialog);
}

void OpenTreasureUIWindow::OnOpen(const Args& pars) {
    // A window that is reused is still hidden here, and the cards' tasks need it shown.
    Show();
    openTreasureBoxDialog->AfterShow(pars);
}

// Setting up

void OpenTreasureBoxDialog::Describe(Fields& fields) { fields("propItems", propItems); }

void OpenTreasureBoxDialog::Awake() {
    const Ref<SceneObject> root = Object();
    down = root->At("BackGround/Down");
    icon = down->At<Image>("useInfo/icon");
    num = down->At<Text>("useInfo/Text");
    img_videoIcon = down->At("OpenBtn/btnInfo/img_videoIcon");
    name = root->At<Text>("BackGround/Award/nameText");
    effectsBox1 = root->At("BackGround/Effect/FX_baoxiang1");
    effectsBox2 = root->At("BackGround/Effect/FX_baoxiang2");
    skeletonGraphic1 = effectsBox1->GetComponentInChildren<ClipPlayer>();
    skeletonGraphic2 = effectsBox2->GetComponentInChildren<ClipPlayer>();
    _breakBtn = root->At<Button>("BackGround/Title/breakBtn");
    _openBtn = down->At<Button>("OpenBtn");
    for (const Ref<Button> button : {_breakBtn, _openBtn}) {
        button->onClick += {this, [this, button] { OnBtnClick(button); }};
    }
    // The places are noted before any card is moved into the chest, because the cards fly back to
    // them on every opening.
    for (const Ref<PropItem_New>& cell : propItems) itemsPos.push_back(cell->Object()->LocalPosition());
}

void OpenTreasureBoxDialog::AfterShow(const Args& pars) {
    UIManager::OpenUIWindow<MaskUIWindow>();
    ClearCards();
    // The first value is the number of the chest kind and decides the type in which the second is
    // read.
    const auto boxIndex = static_cast<ChestKind>(pars.Get<int>(0));
    OpenChest(boxIndex);

    int cards = 1;
    switch (boxIndex) {
        case ChestKind::Ordinary: Reveal(pars.Get<AwardInfo>(1)); break;
        case ChestKind::Advanced: Reveal(pars.Get<Shared<EquipInfos>>(1), kSingleCard, cards); break;
        case ChestKind::Ten: {
            const EquipList items = pars.Get<EquipList>(1);
            cards = Count(items);
            // The name is set again for each item, so the last one's stays on show.
            for (int index = 0; index < cards; ++index) Reveal(items.at(index), index, cards);
            break;
        }
        default: return;
    }
    // Made after the contents were paid for and drawn, so it counts the keys, videos and diamonds
    // that are left now.
    next = ChestOffer::Now(boxIndex);
    ShowCost();
    StartTask(SetButtonCanClick(cards));
}

void OpenTreasureBoxDialog::ClearCards() {
    for (const Ref<PropItem_New>& cell : propItems) {
        // DrawTheItems takes the scale it finds as the card's full size. Without this reset, a
        // card left in the middle of a tween would keep a wrong size.
        cell->Object()->SetLocalScale(Vec3(kCardScale));
        cell->Object()->SetActive(false);
    }
    SetEffectHide();
}

void OpenTreasureBoxDialog::SetEffectHide() {
    // The list is emptied before the effects are ended, so none of them is completed again at the
    // next opening.
    for (const Shared<UIFXHander>& effect : std::exchange(uIFXHanders, {})) effect->OnComplete();
}

void OpenTreasureBoxDialog::OpenChest(ChestKind boxIndex) {
    // Hiding a chest restarts its particles.
    effectsBox1->SetActive(false);
    effectsBox2->SetActive(false);
    if (boxIndex == ChestKind::Ordinary) {
        effectsBox1->SetActive(true);
        skeletonGraphic1->Play("open");
    } else if (boxIndex == ChestKind::Advanced || boxIndex == ChestKind::Ten) {
        effectsBox2->SetActive(true);
        skeletonGraphic2->Play("open");
    }
}

void OpenTreasureBoxDialog::ShowCost() {
    img_videoIcon->SetActive(next.isVideo);
    icon->Object()->SetActive(!next.isVideo);
    icon->SetSprite(next.CostIcon());
    num->SetFontSize(next.isVideo ? kVideoCostFontSize : kCostFontSize);
    // Videos get a label before the count, as in "7/10"; keys and diamonds show the cost alone.
    num->SetText((next.isVideo ? Localised(text::kRemaining) + ":" : "") + next.CostText());
    // Hides the whole lower part, open button included, when the next chest cannot be paid for.
    // The break button lies outside it and stays.
    down->SetActive(next.IsAffordable());
}

// The cards

void OpenTreasureBoxDialog::ShowName(const std::string& text, int quality) {
    Color letters, nameOutLine;
    EquipTools::GetTxtColor(quality, letters, nameOutLine);
    name->SetText(text);
    name->SetColor(letters);
    name->SetOutlineColor(nameOutLine);
}

void OpenTreasureBoxDialog::Reveal(const AwardInfo& award) {
    int quality = 0;
    // A jewel takes its name and quality from the equipment table; anything else is looked up as a
    // prop.
    if (award.itemType == ItemType::Jewel) {
        const Shared<EquipTxt> row = EquipManager::Instance().GetConfigByIndex(award.itemName);
        quality = row->iQuality;
        ShowName(Localised(row->name), quality);
    } else {
        quality = UserPropInfo::PropToGrade(award.itemName);
        ShowName(ContentHelp::FindDicPropInfoConfig(award.itemName)->LocalisedName(), quality);
        Log::Info("奖励：" + award.itemName);
    }
    StartTask(DrawTheItems(kSingleCard, award.itemType, award.itemName, quality, 1));
}

void OpenTreasureBoxDialog::Reveal(const Shared<EquipInfos>& item, int index, int maxNum) {
    ShowName(Localised(EquipTools::QualityToInfo(item)->name), item->quality);
    // Packs the item into one name for the cell: subclass 2, quality 4 and jurisdiction 1 give
    // "2_4_1".
    const std::string itemName = Format("{0}_{1}_{2}", item->subclassType, item->quality, item->jurisdiction);
    StartTask(DrawTheItems(index, ItemType::Equip, itemName, item->quality, maxNum));
}

// Only qualities 3 to 5 have an effect. A single card of quality 5 gives
// "FX_baoxiangshilianchou_gj"; other qualities give an empty name, and the caller then adds no
// effect.
std::string OpenTreasureBoxDialog::GetEffectName(bool isOne, int itemColor) {
    const std::string family = isOne ? "FX_baoxiangshilianchou_" : "FX_baoxiang_fanpai_";
    switch (itemColor) {
        case 3: return family + "dj";
        case 4: return family + "zj";
        case 5: return family + "gj";
        default: return {};
    }
}

// The name is taken by value because the task goes on after Reveal has returned and its local
// string is gone.
Task OpenTreasureBoxDialog::DrawTheItems(int index, ItemType itemType, std::string itemName, int itemColor,
                                         int maxNum) {
    const bool isOne = maxNum == 1;
    const Ref<PropItem_New> cell = propItems.at(index);
    const Ref<SceneObject> card = cell->Object();
    co_await Seconds(flyDelayTime);

    // Face down in the chest, until its turn comes to fly out.
    cell->InitItemData({.nullIcon_img = kCardBack});
    // Read before the scale is set to zero, as it is the size to grow back to.
    const Vec3 scale = card->LocalScale();
    // Both kinds of chest send their cards out from the first chest's position.
    card->SetPosition(effectsBox1->Position());
    card->SetLocalScale(Vec3(0));
    // Spaces the cards one delay apart. With a delay d, card 0 of ten leaves at d and card 9 at
    // 10d.
    co_await Seconds(isOne ? 0 : flyDelayTime * static_cast<float>(index));
    Tweens::LocalMove(card, itemsPos.at(index), flyTime);
    Tweens::Scale(card, scale, flyTime);
    Play(isOne ? sound::kCardDeal : sound::kTenCardsDeal);
    // The same wait for each card keeps that spacing: card 0 turns at 11d, after the last has
    // left, and card 9 at 20d.
    co_await Seconds(flyDelayTime * static_cast<float>(maxNum));

    // A quarter turn, to its edge.
    if (!isOne) Play(sound::kTenCardsReveal);
    if (const std::string effect = GetEffectName(isOne, itemColor); !effect.empty()) {
        uIFXHanders.push_back(UIEffectTools::GetEffect(effect, card));
    }
    Tweens::Scale(card, scale * kTurningGrowth, turnTime1);
    // Growing fills the first turnTime1 and turning the second, so the wait below covers both.
    const Tween toEdge = Tweens::LocalRotate(card, Vec3(0, 90, 0), turnTime1).SetDelay(turnTime1);
    co_await Seconds(2 * turnTime1);

    // And back, face up.
    toEdge.Complete();
    if (isOne) Play(sound::kCardReveal);
    // The contents are swapped while the card stands edge-on at 90 degrees, where the change of
    // face cannot be seen.
    ItemTools::SetAwardItemValue(cell, itemType, itemName, 1, false, kCardEffectLayer);
    Tweens::LocalRotate(card, Vec3(0), turnTime2);
    // Shrinking starts late in the turn and ends at 1.8 times turnTime2, which the mask's wait has
    // to cover.
    Tweens::Scale(card, scale, turnTime2).SetDelay(0.8f * turnTime2);
}

Task OpenTreasureBoxDialog::SetButtonCanClick(int cards) {
    // Outlasts the last card. With ten cards and a delay d, that card ends at 20d + 2 turnTime1 +
    // 1.8 turnTime2, while this waits 22d + 2 turnTime1 + 2 turnTime2. Lifting the mask sooner
    // would let a click start another opening while cards still move.
    co_await Seconds(flyDelayTime * 2 * static_cast<float>(cards) + (flyDelayTime + turnTime1 + turnTime2) * 2);
    UIManager::CloseUIWindow<MaskUIWindow>();
}

// The buttons

void OpenTreasureBoxDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    if (btn == _openBtn) {
        // OpenAgain may run inside this call, for keys or diamonds, or later, once a video has
        // been watched.
        next.Pay({this, &OpenTreasureBoxDialog::OpenAgain});
    } else if (btn == _breakBtn) {
        UIManager::CloseUIWindow<OpenTreasureUIWindow>();
        // The store may not exist. If it does, its chests are redrawn, since openings here have
        // changed what they cost.
        if (const Ref<StoreDialog> store = StoreDialog::Instance()) store->UpdateBox();
    }
}

// Draw runs on the offer just paid for, before AfterShow replaces it with the next one.
void OpenTreasureBoxDialog::OpenAgain() { AfterShow(next.Draw()); }

}  // namespace game
