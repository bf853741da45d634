#pragma once

#include "foundation/types/reward_slot.h"
#include "playerdata/save/user_persisten_base.h"

namespace game {

/// Base of a paid plan's saved record. It is bought once, and then opens the rows of its table, each worth diamonds.
/// Entry i belongs to the row with the id i + 1.
class RewardTrack : public UserPersistenBase {
public:
    using Signin = RewardSlot;

    /// Gives every row an entry.
    void Init() override;

    virtual std::string ProductId() const = 0;
    virtual int RowCount() const = 0;
    virtual int RowDiamonds(int id) const = 0;
    /// Opens the rows that the player has reached.
    virtual void ChangeState() = 0;

    /// The purchase.
    void SetUnlock();
    /// Counts a claim, and marks the entry if it could be claimed. The caller grants the diamonds.
    void SetAward(int index);
    static void ClearData(std::vector<Signin>& list);

    bool IsUnlock() const { return m_Unlock; }
    int SigninNum() const { return signinNum; }
    const std::vector<Signin>& M_Signins() const { return signin; }
    /// Tracks raise no red dot.
    bool IsMaySignin() const { return false; }

protected:
    /// Bought, and not claimed to its end.
    bool IsRunning() const { return m_Unlock && signinNum < RowCount(); }
    void Open(int index);

    std::vector<Signin> signin;
    bool m_Unlock = false;
    int signinNum = 0;  ///< Claims so far.
};

}  // namespace game
