/*
 * Sells the level gifts in two forms, a popup for the current gift and a cell for a given one.
 * Both read their texts from StoreConfig::LevelGift and end in BuyGift. Grades count from 1 and
 * cell indices from 0, so a cell adds 1 wherever it asks for a gift.
 */
#include "shop/gifts/level_gifts.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "screens/lobby/main_manager.h"
#include "shop/gifts/pack_cells.h"
#include "shop/purchases/buying.h"
#include "shop/purchases/product_config.h"
#include "shop/shop_texts.h"
#include "shop/store/stor_data.h"
#include "shop/store/store_config.h"

namespace game {

REGISTER_COMPONENT(StoreGiftUIWindow);
REGISTER_COMPONENT(GiftItem);

namespace {

void BuyGift(int grade) {
    PlayClick();
    Log::Info("商店");
    shop::Pay(StoreConfig::LevelGift(grade)->productId);
}

}  // namespace

// The popup

void StoreGiftUIWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("_nameText", _nameText);
    fields("_valueText", _valueText);
    fields("_timeText", _timeText);
    fields.Method("OnClickBuy", this, &StoreGiftUIWindow::OnClickBuy);
}

void StoreGiftUIWindow::OnOpen() {
    // Kept in the member so that OnClickBuy sells the gift whose price is shown, even if the
    // player's progress moves on while the window is open.
    grade = Account().storData->GetGiftGrade();
    const Shared<StoreConfig> gift = StoreConfig::LevelGift(grade);
    _nameText->SetText(ToText(gift->odds.at(0)));
    _valueText->SetText(ProductConfig::PriceText(gift->productId));
}

void StoreGiftUIWindow::Update() {
    // While there is no MainManager the text stays as it was.
    if (MainManager::instance) _timeText->SetText(MainManager::instance->CountDown_DiamsGift);
}

void StoreGiftUIWindow::OnClickBuy() { BuyGift(grade); }

// The cell

void GiftItem::Describe(Fields& fields) {
    fields("_nameText", _nameText);
    fields("_tipsText", _tipsText);
    fields("_valueText", _valueText);
    fields("_getBtn", _getBtn);
    fields("PropItems", PropItems);
    fields.Method("OnClick", this, &GiftItem::OnClick);
}

void GiftItem::InitItem(int index) {
    m_index = index;
    const Shared<StoreConfig> gift = StoreConfig::LevelGift(index + 1);
    _nameText->SetText(Localised(gift->describe));
    _tipsText->SetText(Localised(text::kGiftTips, index + 1, Localised(text::GiftCondition(index))));

    StorData& store = *Account().storData;
    // GiftGrade is compared with the index from 0: at a value of 2, cells 0 to 2 are open and cell
    // 3 is locked.
    const bool isLocked = store.GiftGrade() < index;
    const bool isBought = store.GiftIsBuy().at(index);
    const std::string money = ToText(ContentHelp::FindDicProductConfig(gift->productId)->money());
    const std::string price = Localised(text::kGiftPrice, Localised(text::kCurrencySign)) + money;
    _getBtn->SetInteractable(!isLocked && !isBought);
    // Locked wins over purchased, and the price appears just when neither holds, which is also
    // when the button can be pressed.
    _valueText->SetText(isLocked ? Localised(text::kLocked) : isBought ? Localised(text::kPurchased) : price);
    Log::Info(money);
    shop::ShowPack(PropItems, *gift);
}

void GiftItem::OnClick() { BuyGift(m_index + 1); }

}  // namespace game
