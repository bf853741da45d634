#pragma once

#include "foundation/localisation/language_manager.h"
#include "foundation/tables/base_content.h"

namespace game {

/// A row of the product table.
class ProductConfig : public BaseContent {  // UNBUILT
public:
    /// The price in the current language.
    float money() const {
        const LanguageType language = LanguageManager::Instance().CurLanguageType();
        if (language == LanguageType::ChineseTraditional) return moneyChineseTr;
        return language == LanguageType::English ? moneyEnglish : moneyChinese;
    }

    float moneyChinese = 0;
    float moneyEnglish = 0;
    float moneyChineseTr = 0;
};

}  // namespace game
