#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the store.
class StorData : public UserPersistenBase {  // UNBUILT
public:
    int GetGiftGrade() const { return 0; }
    int OldDiamsGiftGrade() const { return 0; }
    void SetOldDiamsGiftGrade(int /*grade*/) {}
    std::int64_t StartTime_DiamsGift() const { return 0; }
    std::vector<bool> DiamsGiftIsEnd() const { return {}; }
    bool IsDiamsGiftEnd() const { return true; }
    void SetDiamsGiftEnd(int /*grade*/) {}
    std::int64_t startTime1 = 0;
    std::int64_t startTime2 = 0;

    std::string KEY() const override { return "StorData"; }
    bool IsSpeedUpEnd() const { return true; }

    bool m_isNoAds = false;
};

}  // namespace game
