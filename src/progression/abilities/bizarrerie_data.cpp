/*
 * Names the record's saved fields. Setting the step or its experience stores the record at once,
 * while changed bonuses wait for the next SetData.
 */
#include "progression/abilities/bizarrerie_data.h"

namespace game {

void BizarrerieData::Describe(Fields& fields) {
    fields("atk", atk);
    fields("def", def);
    fields("hp", hp);
    fields("levelId", m_levelId);
    fields("haveXP", m_haveXP);
}

void BizarrerieData::SetLevelId(int value) {
    m_levelId = value;
    SetData();
}

void BizarrerieData::SetHaveXP(int value) {
    m_haveXP = value;
    SetData();
}

}  // namespace game
