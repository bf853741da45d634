#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The battle pass's saved state. Spent stamina becomes war points, which raise the level; a season lasts 14 days.
class WarMakesData : public UserPersistenBase {
public:
    /// What has been claimed of one level.
    struct Acquire {
        void Describe(Fields& fields);
        bool Ordinary() const { return ordinary == 1; }
        bool Additional() const { return additional == 1; }

        int level = 0;
        int ordinary = 0;    ///< 1 once the free reward is claimed.
        int additional = 0;  ///< The same for the premium one.
    };

    static constexpr std::int64_t kSeasonSeconds = 1'209'600;

    std::string KEY() const override { return "WarMakesData"; }
    void Describe(Fields& fields) override;
    void Init() override;

    std::int64_t StartTime() const { return startTime; }
    /// Starts a season. The level, the claims and the premium go; the points stay.
    void SetStartTime(std::int64_t value);
    std::int64_t SecondsLeft() const;

    int WarMp() const { return warMp; }
    /// Turns as much as it can into levels. At the top level it changes nothing.
    void SetWarMp(int value);
    int WarLevel() const { return warLevel; }
    void SetWarLevel(int value);
    /// Whether the premium is owned this season.
    bool IsAdditional() const { return additional == 1; }
    void SetIsAdditional(int value);

    std::optional<Acquire> GetAcquire(int level) const;
    const std::vector<Acquire>& GetAcquire() const { return acquires; }
    /// That level's record, or else a new one.
    Acquire ClaimsOf(int level) const { return GetAcquire(level).value_or(Acquire{level}); }
    /// Returns whether the level had a record already.
    bool AddAndSetAcquire(const Acquire& acquire);
    /// Whether anything can be claimed; it sets the red dot accordingly.
    bool IsMayGet();

    std::vector<Acquire> acquires;
    std::int64_t startTime = 0;
    int warMp = 0;
    int warLevel = 0;
    int additional = 0;
};

}  // namespace game
