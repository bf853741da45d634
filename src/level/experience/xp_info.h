#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// A row of a chapter's table of experience within a run. Its `Id` is the level to reach.
class GmaeXPLevelConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    int nextLevelXP = 0;  ///< What it takes, from the level below.
    int xp = 0;
};

/// The hero's experience within a run. Every level gained earns a choice of buffs.
class XPInfo : public SharedObject {
public:
    static constexpr const char* XPINFO_KEY = "Level_XPInfo";

    void Describe(Fields& fields);

    int XP() const { return xp; }
    /// Shows the bar filling. The experience and the level change only when that is over.
    void SetXP(int value);

    /// How many levels `currentXp` fills. `lestXp` is what remains; the other two are the bar's first and last fill.
    static int GetLevelUpCount(int currentLevel, int startXp, int currentXp, int& lestXp, float& startF, float& endF);

    /// Opens the buff choice: now, or for a dead hero at the revival.
    static void ShowBuffDialog(int levelUpCount);
    static void ShouBuffUI();
    /// Forgets a choice that waits for the revival.
    static void RemoveListener();

    void SetData();
    /// The stored record, or this one if there is none.
    Shared<XPInfo> GetData();

    int xpLevel = 0;
    int xp = 0;  ///< Towards the next level.
    bool onLevelUp = false;
    static inline int m_levelUpCount = 0;  ///< Of the choice that waits.
    RESETS_STATIC_MEMBERS("XPInfo", [] { m_levelUpCount = 0; });

private:
    void Apply(int levelUps, int remainder);
};

}  // namespace game
