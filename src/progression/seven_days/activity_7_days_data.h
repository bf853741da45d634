#pragma once

#include <vector>

#include "playerdata/save/user_persisten_base.h"
#include "progression/events/goal_progress.h"

namespace game {

class Activity7DaysConfig;

/// The saved state of the seven-day event, which runs for two weeks from the first launch. A stored task that the
/// table no longer has is kept, and passed over.
class Activity7DaysData : public UserPersistenBase {
public:
    static constexpr int kDayCount = 7;

    /// One task. Its setters act on the account's record.
    class ActivityClaimData : public GoalProgress {
    public:
        /// True also lights its day's dot.
        void SetIsMay(bool value);
        /// Stores the record; true also recounts the dots.
        void SetIsGet(bool value);
    };

    std::string KEY() const override { return "Activity7DaysData"; }
    void Describe(Fields& fields) override;
    void Init() override;

    /// Adds to, or else sets, the progress of every task of that type; with `typeAdd` only up to the first open one.
    void UpdateActivity7Days(int type, int num, bool isAdd, bool typeAdd);
    Shared<ActivityClaimData> GetActivityClaimData(const std::string& id) const;
    const std::vector<Shared<ActivityClaimData>>& GetAchievements() const { return ActivityClaimDatas; }
    /// In file order. Days count from 1.
    static std::vector<Shared<Activity7DaysConfig>> TasksOf(int day);
    bool AreTasksClaimed(int day) const;

    std::int64_t StartTime() const { return m_startTime; }
    void SetStartTime(std::int64_t value);
    bool IsActivity7DaysEnd() const { return m_IsActivity7DaysEnd; }
    void SetIsActivity7DaysEnd(bool value);
    /// The days on which the player has logged in.
    int Activity7DaysGameDays() const { return m_Activity7DaysGameDays; }
    /// Also counts one day towards the login tasks.
    void SetActivity7DaysGameDays(int value);
    /// Event points.
    int ActivityProgress() const { return m_ActivityProgress; }
    void SetActivityProgress(int value);

    // Flag i belongs to the row with the id i + 1. The caller grants the rewards.
    const std::vector<bool>& ActivityGiftIsClaim() const { return m_ActivityGiftIsClaim; }
    void SetActivityGiftIsClaim(int i);
    const std::vector<bool>& ActivityBigAwardIsClaim() const { return m_ActivityBigAwardIsClaim; }
    void SetActivityBigAwardIsClaim(int i);

    // Red dots, which stay as they are once the event has ended

    /// Recounts those of the days.
    void IsMayGetActivity() const;
    /// Recounts that of the gifts.
    void IsMayGetProgressGift() const;
    /// Lights that of the task's day, if the day has come.
    void ActivityRedpoint(const std::string& id) const;

    std::int64_t m_startTime = 0;
    bool m_IsActivity7DaysEnd = false;

private:
    void MatchTables();
    void StartOrEnd();
    void OnUseDiamonds(int amount);
    void OnNewDay() { SetActivity7DaysGameDays(m_Activity7DaysGameDays + 1); }
    void RecountDots();

    std::vector<Shared<ActivityClaimData>> ActivityClaimDatas;
    int m_Activity7DaysGameDays = 0;
    int m_ActivityProgress = 0;
    std::vector<bool> m_ActivityGiftIsClaim;
    std::vector<bool> m_ActivityBigAwardIsClaim;
};

}  // namespace game
