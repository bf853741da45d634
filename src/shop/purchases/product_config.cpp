/*
 * Reads one row of the product table into the fields and picks the price that fits the player's
 * language. The price text finds its row by product id and goes through the same choice.
 */
#include "shop/purchases/product_config.h"

#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/tables/content_help.h"

namespace game {

REGISTER_ROW(ProductConfig);

std::string ProductConfig::PriceText(const std::string& id) {
    return Localised(text::kCurrencySign) + ToText(ContentHelp::FindDicProductConfig(id)->money());
}

void ProductConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    // Column 1 is not read, so `type` comes from column 2.
    type = row.Text(2);
    num = row.Int(3);
    additional = row.Int(4);
    moneyChinese = row.Float(5);
    moneyEnglish = row.Float(6);
    moneyChineseTr = row.Float(7);
    name = row.Text(8);
}

float ProductConfig::money() const {
    switch (LanguageManager::Instance().CurLanguageType()) {
        case LanguageType::ChineseTraditional: return moneyChineseTr;
        case LanguageType::English: return moneyEnglish;
        // Every language not named above gets this price, whereas payments are counted in
        // `moneyEnglish`.
        default: return moneyChinese;
    }
}

}  // namespace game
