#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// One step of the ability realm. Its id is 100000 + 1000 x grade + step, both from 1.
class BizarrerieAbilityConfig : public BaseContent {
public:
    static constexpr int kStepsPerGrade = 10;

    void FormatTxtData(const RowData& row) override;

    static int StepOf(int levelId) { return levelId % 100; }
    /// The last step of a grade is left by awakening.
    bool EndsGrade() const { return StepOf(Id) >= kStepsPerGrade; }

    int nameID = 0;  ///< A text key.
    int levelShowId = 0;
    int upgradeNeed = 0;  ///< The experience that fills it.

    // What filling it gives
    int atk = 0;
    int def = 0;
    int hp = 0;

    int consume1 = 0;  ///< The cultivation that a unit costs, and the experience that it gives.
    int consume2 = 0;  ///< The stones that an attempt to awaken costs.
    int odd = 0;       ///< Its chance, in percent.
};

}  // namespace game
