/*
 * Switches the lobby's pages and keeps the tabs, the marker under them and the currency bar in
 * line with the page shown. Every switch goes through UpdateShow, whether it comes from a tab's
 * click or from AfterShow at the start. It changes the page and the tabs at once but only sets a
 * target for the marker, which IUpdate then approaches in each physics step. Separately, while the
 * component is enabled, GetEquip listens for new items and compares their power with what is worn.
 */
#include "screens/lobby/universal_dialog.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "equipment/model/equip_tools.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "playerdata/rewards/item_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/red_points/red_point_path.h"
#include "screens/lobby/main_manager.h"
#include "screens/lobby/panel_title.h"
#include "shop/store/store_dialog.h"

namespace game {

namespace {

constexpr float kChosenTabScale = 1.01f;
constexpr float kChosenIconScale = 1.2f;
constexpr Color kQuietLabel{0x88 / 255.f, 0xB1 / 255.f, 1};

// Five pages spread over a slider from 0 to 1: page 1 is at 0, page 3 at 0.5 and page 5 at 1.
constexpr float kMarkerPerPage = 0.25f;
// A move covers its whole distance four times per second, so it takes a quarter of a second
// however far apart the tabs are.
constexpr float kMarkerMovesPerSecond = 4;

// Two entries of the currency bar share a place.
constexpr int kUsualEntry = 1;
constexpr int kTalentEntry = 4;

float MarkerAt(int page) { return static_cast<float>(page - 1) * kMarkerPerPage; }

// Swaps the two entries, so one of them is visible at a time. The bar needs at least five entries,
// since at() throws on a missing one, and ItemManager must have a bar at this moment.
void ShowTalentEntry(bool shown) {
    const Ref<PanelTitle> bar = ItemManager::Instance().PanelTitle();
    bar->titleInfos.at(kUsualEntry).self->SetActive(!shown);
    bar->titleInfos.at(kTalentEntry).self->SetActive(shown);
}

int PowerOf(const Shared<EquipInfos>& item) {
    return EquipTools::GetPowerValue(EquipTools::EquipDataItem(item, true, false), true, true);
}

}  // namespace

REGISTER_COMPONENT(UniversalDialog);
REGISTER_COMPONENT(UniversalWindow);

UniversalDialog::ContentIconItem::ContentIconItem(Ref<SceneObject> tab, int id)
    : bg(tab->At<Image>("bg")),
      icon(tab->At<Image>("icon")),
      iconHide(tab->At<Image>("iconHide")),
      txt(tab->At<Text>("nameText")),
      btn(tab->At<Button>("btn")),
      id(id),
      self(tab) {}

void UniversalDialog::ContentIconItem::OnClick() const {
    PlayClick();
    Instance()->UpdateShow(id, false, false);
}

void UniversalDialog::ContentIconItem::ShowIcon(bool shown) const {
    bg->Object()->SetActive(shown);
    txt->SetColor(shown ? kWhite : kQuietLabel);
    icon->Object()->SetActive(shown);
    iconHide->Object()->SetActive(!shown);
}

// The factors multiply, because the icon and the label sit inside the tab: at 1.01 they appear
// 1.01 * 1.2 = 1.212 times their size.
void UniversalDialog::ContentIconItem::Scale(float value, float) const {
    const Vec3 detail(value > 1 ? kChosenIconScale : 1);
    self->SetLocalScale(Vec3(value));
    bg->Object()->SetLocalScale(Vec3(1));
    icon->Object()->SetLocalScale(detail);
    txt->Object()->SetLocalScale(detail);
}

void UniversalDialog::Start() {
    instance = this;
    contentParent = Object()->At("BackGround/Down/Contents");
    panelTitle = Object()->At<PanelTitle>("BackGround/Title");
    sliderTrf = Object()->At<Slider>("BackGround/Down/Slider");
    for (const Ref<SceneObject>& child : contentParent->Children()) {
        // The count is taken before the tab is added, so ids start at 1. The order of the children
        // must therefore match the lobby_page numbers.
        const ContentIconItem& tab = iconItems.emplace_back(child, Count(iconItems) + 1);
        // The handler captures a copy of the tab. A reference would dangle once the vector grows
        // and moves its elements.
        tab.btn->onClick += {this, [tab] { tab.OnClick(); }};
    }
    AfterShow();
}

void UniversalDialog::OnEnable() { EventCenter::Addlistener(MyEventType::GetEquip, this, &UniversalDialog::GetEquip); }

void UniversalDialog::OnDisable() {
    EventCenter::Removelistener(MyEventType::GetEquip, this, &UniversalDialog::GetEquip);
}

void UniversalDialog::AfterShow() {
    // Set by hand, because UpdateShow doesn't read the slider on the first switch.
    startValue = MarkerAt(lobby_page::kHome);
    UpdateShow(lobby_page::kHome, true, false);
}

void UniversalDialog::UpdateShow(int page, bool isStart, bool isJump) {
    // A tap on the open tab does nothing. A jump goes through even then, so that the store can
    // still scroll.
    if (!isStart && !isJump && page == id) return;
    MainManager::instance->ShowPage(page);
    if (page == lobby_page::kStore && isJump) {
        if (const Ref<StoreDialog> store = StoreDialog::Instance()) store->Jump();
    }

    // From where the marker is, which a quick second tap finds between two tabs.
    if (!isStart) startValue = sliderTrf->Value();
    targetValue = MarkerAt(page);
    addAndSubtract = targetValue > startValue;

    iconItems.at(page - 1).ShowIcon(true);
    iconItems.at(page - 1).Scale(kChosenTabScale);
    // On the first switch id is still 0, and id - 1 would lie outside the list. On a jump to the
    // open page the tab must stay lit.
    if (!isStart && page != id) {
        iconItems.at(id - 1).ShowIcon(false);
        iconItems.at(id - 1).Scale(1);
    }

    // Hiding comes before showing, so a jump from the talents to the talents ends with the talent
    // entry visible. Both tests need the old id, which is replaced only afterwards.
    if (id == lobby_page::kTalents) ShowTalentEntry(false);
    if (page == lobby_page::kTalents) ShowTalentEntry(true);
    id = page;
}

void UniversalDialog::IUpdate() {
    // The exact comparison of floats works because the last step writes targetValue itself, not a
    // computed sum.
    if (!sliderTrf || sliderTrf->Value() == targetValue) return;
    const float next = sliderTrf->Value() + (targetValue - startValue) * kMarkerMovesPerSecond * Time::kPhysicsStep;
    // Which side counts as past the target depends on the direction. From 0.5 to 0 the marker has
    // arrived once next is 0 or less, and the overshoot is cut off.
    const bool arrived = addAndSubtract ? next >= targetValue : next <= targetValue;
    sliderTrf->SetValue(arrived ? targetValue : next);
    if (arrived) startValue = targetValue;
}

void UniversalDialog::GetEquip(Shared<BaseSubclassType>, Shared<EquipInfos> item) {
    const Shared<EquipUseInfo> slot = EquipTools::GetEquipUse(item->equipType);
    // An empty slot counts as power 0, so any item with positive power lights the dot. An item
    // that merely equals the worn one doesn't.
    const int worn = slot && slot->equipInfos ? PowerOf(slot->equipInfos) : 0;
    if (worn < PowerOf(item)) RedPointManager::Instance().ActivePoint(RedPointPath::Equip);
}

}  // namespace game
