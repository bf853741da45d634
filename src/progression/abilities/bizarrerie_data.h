#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the ability realm. Its setters store it.
class BizarrerieData : public UserPersistenBase {
public:
    static constexpr int kFirstStep = 101001;

    std::string KEY() const override { return "BizarrerieData"; }
    void Describe(Fields& fields) override;

    /// The current step's row.
    int levelId() const { return m_levelId; }
    void SetLevelId(int value);
    /// The experience in it, which may exceed its need.
    int haveXP() const { return m_haveXP; }
    void SetHaveXP(int value);

    // What the filled steps have given
    int atk = 0;
    int def = 0;
    int hp = 0;

private:
    int m_levelId = kFirstStep;
    int m_haveXP = 0;
};

}  // namespace game
