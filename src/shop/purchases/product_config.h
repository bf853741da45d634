#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// Something that is sold for money, under its product id as `key`.
class ProductConfig : public BaseContent {
public:
    /// "$4.99": the product's price in the current language, after the currency sign.
    static std::string PriceText(const std::string& id);

    void FormatTxtData(const RowData& row) override;

    /// The price in the current language.
    float money() const;

    std::string type;    ///< The kind of goods; see goods.h.
    int num = 0;         ///< Diamonds, for the kinds that give some.
    int additional = 0;  ///< The bonus percentage that is advertised.
    float moneyChinese = 0;
    float moneyEnglish = 0;  ///< In US dollars. This one is counted and reported.
    float moneyChineseTr = 0;
    std::string name;
};

}  // namespace game
