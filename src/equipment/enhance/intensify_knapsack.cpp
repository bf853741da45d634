/*
 * Runs the enhance panel for one slot at a time: its tabs, header, action buttons and red dots.
 * UpdateBtnUI is the centre that tab clicks and finished actions go through; it can take a new
 * slot, sets the tab in `id`, lets the tabs draw the rows and then has UpdateUI draw the header
 * and buttons. Tabs and buttons are bound in Awake and get their ids from their order in the
 * scene. `isRecion` is false while drawn lines wait for a decision, and the reroll tab then shows
 * the preview instead. Update wins the hero preview back when its model has been switched off.
 */
#include "equipment/enhance/intensify_knapsack.h"

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/enhance/intensify_data_item.h"
#include "equipment/enhance/intensify_ui_window.h"
#include "equipment/screen/equip_display.h"
#include "equipment/screen/equip_texts.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/util/tools.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/previews/model_show_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/red_points/redpoint_component.h"
#include "progression/unlocks/unlock_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(IntensifyKnapsack);

using namespace EquipDisplay;
using namespace intensify_tab;

namespace {

constexpr int kStarsPerGrade = 10;
constexpr Vec2 kInfoAlone{-11.54f, 0};
constexpr Vec2 kInfoBesideIcon{25, 0};
constexpr int kNoGlow = -1;
// Two neighbouring grades may share a glow, as grades 2 and 3 share glow 1. Grade 8 has none,
// because -1 matches no index in ShowOnly. A grade beyond the table makes at() throw.
constexpr std::array<int, 9> kGlowOfGrade{0, 0, 1, 1, 2, 2, 3, 4, kNoGlow};

/// Empty for a tab that is always open.
std::string UnlockKeyOf(int tab) {
    // The preview has no case here, so it counts as open.
    switch (tab) {
        case kStar: return unlock::kStars;
        case kReroll: return unlock::kReroll;
        case kFuse: return unlock::kInlay;
        default: return {};
    }
}

bool IsLocked(int tab) {
    const std::string key = UnlockKeyOf(tab);
    return !key.empty() && !UnlockManager::Instance().GetIsUnlock(key);
}

// An index outside the list switches all the objects off.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int chosen) {
    for (int index = 0; index < Count(objects); ++index) objects.at(index)->SetActive(index == chosen);
}

std::string Gold(std::int64_t amount) { return Tools::ValueChange(static_cast<double>(amount), 1, false); }

}  // namespace

void IntensifyKnapsack::Describe(Fields& fields) {
    fields("redPoints_ronghe", redPoints_ronghe);
    fields("arrTxtShengXingNum", arrTxtShengXingNum);
    fields("txtShenXingPinJie", txtShenXingPinJie);
    fields("arrAnimShengXing", arrAnimShengXing);
    fields("arrObjShengXingEff", arrObjShengXingEff);
    fields("arrObjShengXingEffParent", arrObjShengXingEffParent);
}

// The paths must match the scene's object names. Each star is the first child of its place, and
// the second child is the effect that ShowStarEffect lights.
void IntensifyKnapsack::Awake() {
    _universalTrf = Object()->At("Universal");
    modelShow = _universalTrf->At<RawImage>("modelShow");
    _nameText = _universalTrf->At<Text>("nameText");
    bgEffects = _universalTrf->At("Effects")->Children();
    _infoName = Object()->At<Text>("DataItems/infoName/Text");
    _infoIcon = Object()->At("DataItems/infoName/Image");
    _levelText = Object()->At<Text>("DataItems/Levels/levelText");
    _starOddText = Object()->At<Text>("DataItems/oddText");
    _starTrf = Object()->At("DataItems/star");
    for (const Ref<SceneObject>& place : _starTrf->Children()) stars.push_back(place->Child(0));
    intensifyDataItems = Object()->At("DataItems/Items")->GetComponentsInChildren<IntensifyDataItem>(Among::All);
    BindTabs();
    BindActions();
}

void IntensifyKnapsack::BindTabs() {
    for (const Ref<SceneObject>& child : Object()->At("InfoBtns")->Children()) {
        const InfoStruct tab{.knapsack = this,
                             .id = Count(infoStructs) + 1,
                             .baseTrf = child->GetComponent<Button>(),
                             .maskTrf = child->At("BaseMask"),
                             .name = child->At<Text>("Text"),
                             .redPoints = child->At<RedPointsComponent>("FX_UI_hongdian"),
                             .img_lock = child->At("img_lock")};
        // The handler holds its own copy of the tab, so it stays valid when infoStructs grows and
        // moves its elements.
        tab.baseTrf->onClick += {this, [tab] { tab.OnClick(); }};
        infoStructs.push_back(tab);
    }
}

void IntensifyKnapsack::BindActions() {
    // Ids again come from the child order and must match ButtonId, because ShowAction finds a
    // button at its id minus one.
    for (const Ref<SceneObject>& child : Object()->At("Btns")->Children()) {
        const BtnStruct action{.btn = child->GetComponent<Button>(),
                               .id = Count(btnStructs) + 1,
                               ._leftText = child->At<Text>("Text"),
                               ._leftValueText = child->At<Text>("valueText"),
                               ._leftIcon = child->At("Image"),
                               .effect = child->At("FX_UI_anniu_sg")};
        action.btn->onClick += {this, [this, button = action.id] { RunAction(button); }};
        btnStructs.push_back(action);
    }
}

// Locks are read again whenever the panel is enabled, so a tab unlocked in the meantime opens up.
void IntensifyKnapsack::OnEnable() {
    for (const InfoStruct& tab : infoStructs) tab.UpdateLockState();
}

/// Another window may have taken the preview.
void IntensifyKnapsack::Update() {
    // HidePreview switches the picture off, which also stops this check from claiming the model
    // again.
    if (!showingModel || !modelShow->Object()->IsActiveSelf()) return;
    if (showingModel->modelObject && !showingModel->modelObject->IsActiveSelf()) ShowModel();
}

// The star within a grade is the remainder by ten: star level 23 gives 3. Callers add 1 for
// display, so the numbers shown run from 1 to 10.
void IntensifyKnapsack::GetStarNum(const Shared<EquipInfos>& item, int& starNum, int& grade) {
    starNum = item->starLevel % kStarsPerGrade;
    grade = EquipTools::GetStarGrade(item->starLevel);
}

void IntensifyKnapsack::RefreshSockets() {
    // Does nothing when no such panel is found in the scene.
    if (const auto panel = Scenes::FindComponent<IntensifyKnapsack>()) panel->UpdateIntensifyDataItem(kFuse, false);
}

// Tabs

void IntensifyKnapsack::InfoStruct::UpdateLockState() const { img_lock->SetActive(IsLocked(id)); }

void IntensifyKnapsack::InfoStruct::OnClick() const {
    // The mask marks the chosen tab, so tapping that tab again has no effect, nor has a tap while
    // the window is not open.
    if (!maskTrf->IsActiveSelf() && IntensifyUIWindow::IsOpen()) knapsack->UpdateBtnUI(id, nullptr, false);
}

void IntensifyKnapsack::InfoStruct::IsShow(bool selected, bool effect) const {
    maskTrf->SetActive(selected);
    if (!selected) return;
    const bool previews = id == kReroll && !knapsack->isRecion;
    // This nested call changes the panel's `id` to the preview. It cannot loop, because
    // UpdateBtnUI does not call IsShow for that tab.
    if (previews) knapsack->UpdateBtnUI(kPreview, nullptr, false);
    knapsack->UpdateIntensifyDataItem(previews ? kPreview : id, effect);
    Log::Info(Format("显示{0}信息", id));
}

// A locked tab only brings up its tip and leaves the panel as it was. Without a slot the present
// one stays, and a pending reroll stays pending too.
void IntensifyKnapsack::UpdateBtnUI(int tab, Shared<EquipUseInfo> slot, bool effect) {
    if (IsLocked(tab)) return UnlockManager::Instance().ShowLockTip(UnlockKeyOf(tab));
    if (slot) {
        // A newly given slot has no pending draw, so the preview falls back to the reroll tab.
        if (tab == kPreview) tab = kReroll;
        next = nullptr;
        equipInfos = slot;
        isRecion = true;
        UpdateIntensifyDataItem(tab, effect);
        // The old bindings are removed before the dots get their new paths.
        UnRedPoint();
        const std::string kind = EnumName(slot->allEquipType);
        for (const Ref<RedPointsComponent>& dot : redPoints_ronghe) dot->SetBindPath(kind);
        for (const InfoStruct& each : infoStructs) each.redPoints->SetBindPath(kind);
    }
    // Set before the tabs are drawn, because IsShow may replace it with the preview. UpdateUI then
    // reads whichever value is left.
    id = tab;
    if (tab != kPreview) {
        for (const InfoStruct& each : infoStructs) each.IsShow(each.id == tab, effect);
    }
    UpdateUI(effect);
}

// The slot bound before is not remembered here, so each dot is unbound from the paths of all worn
// slots.
void IntensifyKnapsack::UnRedPoint() {
    std::vector<Ref<RedPointsComponent>> dots = redPoints_ronghe;
    for (const InfoStruct& tab : infoStructs) dots.push_back(tab.redPoints);
    for (const Shared<EquipUseInfo>& slot : EquipTools::GetWornSlots()) {
        for (const Ref<RedPointsComponent>& dot : dots) {
            RedPointManager::Instance().UnBind(Format(dot->redPointPath, slot->allEquipType), dot);
        }
    }
}

// The header

void IntensifyKnapsack::UpdateUI(bool effect) {
    SetShown(modelShow, true);
    ShowModel();
    _nameText->SetText(Localised(Item()->name));
    ShowStar(false);
    ShowLevel(id == kLevel);
    switch (id) {
        case kLevel: ShowInfo(Localised(text::kBaseLines), false); break;
        case kStar:
            ShowInfo(ToText(PowerWithJewels(Item())), true);
            ShowMedal();
            break;
        case kReroll:
        case kPreview: ShowInfo(Localised(text::kRerollLines), false); break;
        case kFuse: ShowInfo(Localised(text::kJewelLines), false); break;
        default: ShowInfo(Localised(text::kOtherLines), false);
    }
    ShowBtn(effect);
    ShowBgEffect();
}

// The handle is kept so that Update can notice when the model has been switched off, and ask for
// it again.
void IntensifyKnapsack::ShowModel() {
    showingModel = ModelShowManager::Instance().ChangeModel(ModelName(Item()), false);
    modelShow->SetTexture(showingModel->renderTexture);
}

void IntensifyKnapsack::HidePreview() { SetShown(modelShow, false); }

void IntensifyKnapsack::ShowInfo(const std::string& text, bool withIcon) {
    _infoName->SetText(text);
    _infoName->Rectangle()->SetAnchoredPosition(withIcon ? kInfoBesideIcon : kInfoAlone);
    _infoIcon->SetActive(withIcon);
}

// The grade picks the sprite and the glow, while the number is the star within the grade plus one,
// so star level 23 shows 4.
void IntensifyKnapsack::ShowMedal() {
    int star = 0, grade = 0;
    GetStarNum(Item(), star, grade);
    for (const Ref<Text>& number : arrTxtShengXingNum) number->SetText(ToText(star + 1));
    txtShenXingPinJie->SetText(Localised(text::StarGrade(grade), star + 1));
    ShowOnly(arrObjShengXingEffParent, kGlowOfGrade.at(grade));
    for (const Ref<Animator>& medal : arrAnimShengXing) {
        medal->Object()->At<Image>("bg")->SetSprite(UIManager::RootComponent()->spritesXunZhang.at(grade));
    }
}

void IntensifyKnapsack::ShowLevel(bool shown) {
    _levelText->Object()->Parent()->SetActive(shown);
    if (shown) _levelText->SetText(Format("{0}/{1}", equipInfos->level(), Account().UserLevel()));
}

void IntensifyKnapsack::ShowStar(bool shown) {
    _starTrf->SetActive(shown);
    SetShown(_starOddText, shown);
}

// Qualities count from 1, so quality 1 lights the first effect.
void IntensifyKnapsack::ShowBgEffect() { ShowOnly(bgEffects, Item()->quality - 1); }

// The buttons

void IntensifyKnapsack::ShowBtn(bool effect) {
    PlayClick();
    // All buttons are hidden first, and the tab then shows its own. The socket tab has none.
    for (const BtnStruct& action : btnStructs) SetShown(action.btn, false);
    if (id == kLevel) {
        ShowAction(kLevelOne, text::kLevelOne, Gold(EquipTools::GetUpgradeLevel(Item(), 1)), effect);
        ShowAction(kLevelAll, text::kLevelAll, Gold(EquipTools::GetUpgradeConsume()), effect);
    } else if (id == kStar) {
        // At the highest star the button stays visible with a text in place of the price, and no
        // further price is asked for. UpgradeStar ignores a tap then.
        const bool canRise = equipInfos->Star() < iMaxStar;
        const std::string price = canRise ? ToText(EquipTools::GetUpgradeStar(Item())) : Localised(text::kHighestStar);
        ShowAction(kAddStar, text::kAddStar, price, effect);
    } else if (id == kReroll) {
        ShowAction(kDraw, text::kRerollAction, ToText(EquipTools::GetRecoin(Item())), effect);
    } else if (id == kPreview) {
        ShowAction(kConfirm, text::kKeepNewLines, "", effect);
        ShowAction(kDiscard, text::kKeepOldLines, "", effect);
    }
}

void IntensifyKnapsack::ShowAction(ButtonId button, int label, const std::string& price, bool effect) {
    const BtnStruct& action = btnStructs.at(button - 1);
    action._leftText->SetText(Localised(label));
    action._leftValueText->SetText(price);
    // An empty price, as on the two preview buttons, also hides the currency icon.
    action._leftIcon->SetActive(!price.empty());
    action.effect->SetActive(effect);
    SetShown(action.btn, true);
}

}  // namespace game
