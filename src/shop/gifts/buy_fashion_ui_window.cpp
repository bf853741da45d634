/*
 * Sells two outfits at a reduced price, with a preview on the hero. OnOpen picks the outfit to
 * start with, and Show fills the window for it and stores the store row in m_config, which
 * OnClickBuy then pays for. The window closes itself when the store refreshes or the sale ends.
 * The preview is announced by event, so OnClose has to announce its reset.
 */
#include "shop/gifts/buy_fashion_ui_window.h"

#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "equipment/model/equip_tools.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/save/save_data_manager.h"
#include "progression/fashion/fashion_config.h"
#include "progression/fashion/fashion_display.h"
#include "progression/fashion/fashion_item.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/previews/model_rot.h"
#include "shop/gifts/pack_cells.h"
#include "shop/purchases/buying.h"
#include "shop/purchases/product_config.h"
#include "shop/shop_texts.h"
#include "shop/store/store_config.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(BuyFashionUIWindow);

namespace {

struct Offer {
    int pack;
    EMFashion fashion;

    int FashionId() const { return static_cast<int>(fashion); }
    bool IsOwned() const { return FashionManager::Instance().IsHasFashion(FashionId()); }
};

// The position in this array is the id used throughout the window: by m_FashionID, by the markers
// in `selects` and by the argument of OnClcikSelect. Reordering it means reordering the markers
// and buttons too.
constexpr std::array kOffers{Offer{1, EMFashion::死神}, Offer{0, EMFashion::吸血鬼}};
constexpr int kCellEffectLayer = 3;

std::string Highlighted(const std::string& text) { return "<color=#FF97A2>" + text + "</color>"; }

// Fills one attribute line, or hides it when the outfit has no such attribute, which an id or
// value of zero or less marks. The hidden case returns before the lookup, so no entry is sought
// for an unused id. A value of 12.5 on a percentage entry with the plus text " +" ends the line in
// " +12.5%".
void ShowAttribute(Text& line, int id, float value, const std::string& plus) {
    const bool isGiven = id > 0 && value > 0;
    line.Object()->SetActive(isGiven);
    if (!isGiven) return;
    const Shared<EquipDataentryTxt> entry =
        EquipTools::GetEquipDataItem(id, DataItemType::Default, value)->dataentryTxt;
    const std::string amount = ToText(RoundHalfEven(value, 1));
    line.SetText(Highlighted(Localised(entry->showName)) + plus + amount + (entry->isPercent ? "%" : ""));
}

}  // namespace

void BuyFashionUIWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("modelRot", modelRot);
    fields("rawImageModel", rawImageModel);
    fields("propItems", propItems);
    fields("_nameText", _nameText);
    fields("_valueText", _valueText);
    fields("txt_oldValue", txt_oldValue);
    fields("txt_time", txt_time);
    fields("txt_Property1", txt_Property1);
    fields("txt_Property2", txt_Property2);
    fields("txt_Property3", txt_Property3);
    fields("txt_Property4", txt_Property4);
    fields("txt_Property5", txt_Property5);
    fields("toogle", toogle);
    fields("selects", selects);
    fields.Method("OnClcikSelect", this, &BuyFashionUIWindow::OnClcikSelect);
    fields.Method("OnClickBuy", this, &BuyFashionUIWindow::OnClickBuy);
}

// Opening and closing

void BuyFashionUIWindow::OnOpen() {
    SaveDataManager::SetBool("IsShowBuyFashionUI", true);
    FashionManager::Instance().SetBuyOFFFashionStart();
    EventCenter::Addlistener(MyEventType::RefreshStore, this, &BuyFashionUIWindow::CloseOffer);
    EventCenter::Addlistener(MyEventType::BuyOFFFashionEnd, this, &BuyFashionUIWindow::CloseOffer);

    const bool ownsFirst = kOffers.at(0).IsOwned();
    const bool ownsSecond = kOffers.at(1).IsOwned();
    // With both outfits owned there is nothing left to sell, so the window closes and the sale is
    // ended before Show is reached. This is logged as an error because the window is not expected
    // to open in that state.
    if (ownsFirst && ownsSecond) {
        CloseOffer();
        FashionManager::Instance().SetBuyOFFFashionEnd();
        return Log::Error("正常两件时装都拥有的情况下不会进来这里");
    }
    // Starts on an outfit the player lacks: owning the first gives 1, and otherwise it is 0.
    m_FashionID = ownsFirst ? 1 : 0;
    Show(m_FashionID);
    // The switch between outfits is only of use while both are for sale.
    toogle->SetActive(!ownsFirst && !ownsSecond);
}

void BuyFashionUIWindow::CloseOffer() { UIManager::CloseUIWindow<BuyFashionUIWindow>(); }

void BuyFashionUIWindow::OnClose() {
    EventCenter::Removelistener(MyEventType::RefreshStore, this, &BuyFashionUIWindow::CloseOffer);
    EventCenter::Removelistener(MyEventType::BuyOFFFashionEnd, this, &BuyFashionUIWindow::CloseOffer);
    UIWindowBase::OnClose();
    // Takes back the preview that Show broadcast, so that the outfit on trial does not outlast the
    // window.
    EventCenter::Broadcast(MyEventType::FashionWearPreviewReset);
    FashionItem::ClearSelected();
}

// Showing

void BuyFashionUIWindow::Show(int id) {
    const Offer& offer = kOffers.at(id);
    m_config = StoreConfig::FashionOffer(offer.pack);
    for (int marker = 0; marker < Count(selects); ++marker) selects.at(marker)->SetActive(marker == id);

    const std::string money = ToText(ContentHelp::FindDicProductConfig(m_config->productId)->money());
    _nameText->SetText(Localised(m_config->describe));
    _valueText->SetText(money);
    // The old price comes from the regular pack with the same number as the offer, so the two
    // prices compare like with like.
    txt_oldValue->SetText(ProductConfig::PriceText(StoreConfig::FashionPack(offer.pack)->productId));
    Log::Info(money);
    shop::ShowPack(propItems, *m_config, kCellEffectLayer, false);

    const Shared<FashionConfig> fashion = FashionManager::Instance().GetConfig(offer.FashionId());
    ShowAttributes(*fashion);
    FashionDisplay::ShowHero(rawImageModel, modelRot);
    EventCenter::Broadcast(MyEventType::FashionWearPreview, fashion);
}

void BuyFashionUIWindow::ShowAttributes(const FashionConfig& fashion) {
    ShowAttribute(*txt_Property1, fashion.prop1ID, fashion.prop1Val, " +");
    ShowAttribute(*txt_Property2, fashion.prop2ID, fashion.prop2Val, "+");
    ShowAttribute(*txt_Property3, fashion.prop3ID, fashion.prop3Val, " +");
    ShowAttribute(*txt_Property4, fashion.prop4ID, fashion.prop4Val, " +");
    // Only a body outfit with a positive Info has a skill line, where Info is the id of its text.
    // Otherwise the line is emptied, which also clears what the other outfit left there.
    const bool hasSkill = fashion.type == FashionType::Body && fashion.Info > 0;
    txt_Property5->SetText(hasSkill ? Highlighted(Localised(text::kFashionSkill)) + "\n" + Localised(fashion.Info)
                                    : "");
}

void BuyFashionUIWindow::Update() { txt_time->SetText(FashionManager::Instance().FashionOFF_CountDown()); }

// The buttons

void BuyFashionUIWindow::OnClcikSelect(int id) {
    PlayClick();
    // The exchange stores the new id and returns the old one, so a click on the outfit already
    // shown does not rebuild the window or repeat the preview. Going from 0 to 1 returns 0, which
    // differs, and Show(1) runs.
    if (std::exchange(m_FashionID, id) != id) Show(id);
}

void BuyFashionUIWindow::OnClickBuy() {
    PlayClick();
    shop::Pay(m_config->productId);
}

}  // namespace game
