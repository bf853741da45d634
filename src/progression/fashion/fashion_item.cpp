/*
 * Binds a wardrobe row to a fashion and offers to wear it, take it off or buy it, depending on
 * whether it is worn, owned or priced. The previewed fashion and its marker are static, shared by
 * all rows, so that one marker at a time is lit and rows can be rebound while scrolling. Wearing
 * and previewing both clear the red dot and move the marker; taking off clears the marker.
 */
#include "progression/fashion/fashion_item.h"

#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/util/method_extend.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/fashion/fashion_display.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "ui/records/record_component.h"

namespace game {

REGISTER_COMPONENT(FashionItem);

void FashionItem::Describe(Fields& fields) {
    fields("icon", icon);
    fields("nameText", nameText);
    fields("prop1", prop1);
    fields("prop2", prop2);
    fields("prop3", prop3);
    fields("prop4", prop4);
    fields("txt_effectInfo", txt_effectInfo);
    fields("btnState", btnState);
    fields("button", button);
    fields("buttonText", buttonText);
    fields("btn_buy", btn_buy);
    fields("txt_price", txt_price);
    fields("buttonSelf", buttonSelf);
    fields("redpoint", redpoint);
    fields("selectedImage", selectedImage);
    fields.Method("OnClickBuy", this, &FashionItem::OnClickBuy);
}

void FashionItem::UpdateDataItem(const Any& data) {
    config = data.Get<Shared<FashionConfig>>();
    nameText->SetText(Localised(config->nameKey));
    icon->SetSprite(ResMgr::LoadAsset<Sprite>(config->IconAddress()));
    FashionDisplay::ShowBonuses(*config, {prop1, prop2, prop3, prop4});
    txt_effectInfo->SetText(FashionDisplay::SpecialEffect(*config));
    ShowAction();
    SetListener(buttonSelf, {this, [this] { Preview(config); }});

    // Rows are recycled, so the marker follows its fashion from one to another.
    selectedImage->SetActive(config == SelectedPreviewConfig);
    // ClearSelected hides only the stored marker, so the reference has to move to the row that now
    // shows the fashion.
    if (config == SelectedPreviewConfig) SelectedPreview = selectedImage;
    redpoint->SetActive(RedPointManager::Instance().CheckPoint(FashionManager::GetRedPointPath(config)));
}

void FashionItem::ShowAction() {
    const FashionManager& wardrobe = FashionManager::Instance();
    // Hidden first because a reused row may still show it from an unowned fashion.
    btn_buy->Object()->SetActive(false);
    // Worn is tested before owned, since a worn fashion can pass both tests and would then offer
    // Wear again.
    if (wardrobe.GetWearingFashionID(config->type) == config->Id) {
        SetMainButton(kWorn, text::kTakeOffFashion, {this, &FashionItem::TakeOff});
    } else if (wardrobe.IsHasFashion(config->Id)) {
        SetMainButton(kOwned, text::kWearFashion, {this, &FashionItem::Wear});
    } else {
        // Also under the buy button, or a recycled row could still wear what is not owned.
        SetMainButton(kNotForSale, config->source, nullptr);
        // At price 0 the row stops here, showing how the fashion is obtained on a button without
        // an action. At price 500 the buy button appears as well.
        if (config->price <= 0) return;
        btn_buy->Object()->SetActive(true);
        txt_price->SetText(ToText(config->price));
    }
}

void FashionItem::SetMainButton(ButtonState state, int labelKey, Action<> action) {
    btnState->ReadFromRecord(state);
    buttonText->SetText(Localised(labelKey));
    if (action) {
        SetListener(button, action);
    } else {
        // A reused button may still carry the action of the row's previous fashion, so having no
        // action must actively remove it.
        RemoveListener(button);
    }
}

void FashionItem::Wear() {
    // Wearing rebinds the list, after which this row may show another fashion.
    const Shared<FashionConfig> fashion = config;
    FashionManager& wardrobe = FashionManager::Instance();
    // The dot and the marker are updated before wearing, because the rebinding reads both:
    // UpdateDataItem compares each config with SelectedPreviewConfig and asks for the red point.
    SetPoint(fashion);
    SetSelected(selectedImage, fashion);
    wardrobe.WearFasion(fashion, true);
    if (!wardrobe.IsShowFashion()) EventCenter::Broadcast(MyEventType::FashionWearPreview, fashion);
}

void FashionItem::TakeOff() {
    FashionManager& wardrobe = FashionManager::Instance();
    // Cleared before the fashion comes off, so that a rebind finds no selection and does not light
    // the marker again.
    ClearSelected();
    wardrobe.OffFasion(config->type, true);
    if (!wardrobe.IsShowFashion()) EventCenter::Broadcast(MyEventType::FashionWearPreviewReset);
}

void FashionItem::OnClickBuy() {
    // Payment comes first; if it is refused, nothing is granted and the row stays as it was.
    if (!Account().UseDiamond(config->price, UseDiamondTo::BuyFashion, true)) return;
    ItemTools::AddAward(ItemType::Fashion, ToText(config->Id), 1, EnumName(DiamondFrom::UnKnow), true);
    ItemTools::ShowPendingAwards();
    // Looks up the fashion's state again, so the buttons follow what the wardrobe now reports.
    ShowAction();
    redpoint->SetActive(true);
}

// Needs no ownership, so a fashion can be seen on the hero before it is bought.
void FashionItem::Preview(Shared<FashionConfig> fashion) {
    EventCenter::Broadcast(MyEventType::FashionWearPreview, fashion);
    SetPoint(fashion);
    SetSelected(selectedImage, fashion);
}

void FashionItem::SetPoint(const Shared<FashionConfig>& fashion) {
    FashionManager::Instance().SetRedpointId(fashion, false);
    // The manager's state alone would reach this row only at its next bind, so the dot is also
    // hidden here.
    redpoint->SetActive(false);
}

void FashionItem::SetSelected(Ref<SceneObject> selectedImage, Shared<FashionConfig> selectedConfig) {
    // The old marker goes out before the new one is lit. A null argument therefore just deselects.
    // The config is taken by value, so it survives this call even if it came from
    // SelectedPreviewConfig.
    ClearSelected();
    if (!selectedImage || !selectedConfig) return;
    SelectedPreview = selectedImage;
    SelectedPreviewConfig = std::move(selectedConfig);
    selectedImage->SetActive(true);
}

void FashionItem::ClearSelected() {
    if (SelectedPreview) SelectedPreview->SetActive(false);
    SelectedPreview = nullptr;
    SelectedPreviewConfig = nullptr;
}

}  // namespace game
