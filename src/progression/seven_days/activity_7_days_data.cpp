/*
 * Keeps the saved progress of the seven-day event and the red dots that follow from it. Init
 * matches the stored tasks to the table, subscribes to game events and then starts or ends the
 * event. Progress arrives through UpdateActivity7Days, which marks tasks as claimable; claims come
 * back through setters that change the record, store it with SetData and recount dots. Once the
 * end flag is set, Init, progress reports and dot updates return early.
 */
#include "progression/seven_days/activity_7_days_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/time/date_time_tools.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/seven_days/activity_7_days_config.h"

namespace game {

namespace {

constexpr std::int64_t kEventSeconds = 14 * kSecondsPerDay;
constexpr const char* kNotStartedKey = "IsActivity7DaysDataTheFirst";

/// Nothing if the table no longer has it.
Shared<Activity7DaysConfig> TaskOf(const std::string& id) {
    return ContentManager::Instance().DicActivity7DaysConfig.ValueOr(id);
}

void SetDayDot(int day, bool on) { RedPointManager::Instance().SetPoint(Format(RedPointPath::Activity7Days, day), on); }

// Grows the list with false and never shrinks it: 5 flags and 7 rows give two new false ones,
// while 7 flags and 5 rows stay 7, so earlier claims survive a shorter table.
void TopUp(std::vector<bool>& flags, int size) { flags.resize(std::max(Count(flags), size)); }

}  // namespace

void Activity7DaysData::ActivityClaimData::SetIsMay(bool value) {
    isMay = value;
    // A false value leaves the dot alone, since other tasks may share the day.
    if (value) Account().Activity7DaysData->ActivityRedpoint(id);
}

void Activity7DaysData::ActivityClaimData::SetIsGet(bool value) {
    isGet = value ? 1 : 0;
    Account().Activity7DaysData->SetData();
    // Claiming can put the day's dot out or make its big award claimable, so a full recount is
    // needed.
    if (value) Account().Activity7DaysData->RecountDots();
}

void Activity7DaysData::Describe(Fields& fields) {
    fields("ActivityClaimDatas", ActivityClaimDatas);
    fields("m_startTime", m_startTime);
    fields("m_IsActivity7DaysEnd", m_IsActivity7DaysEnd);
    fields("m_Activity7DaysGameDays", m_Activity7DaysGameDays);
    fields("m_ActivityProgress", m_ActivityProgress);
    fields("m_ActivityGiftIsClaim", m_ActivityGiftIsClaim);
    fields("m_ActivityBigAwardIsClaim", m_ActivityBigAwardIsClaim);
}

void Activity7DaysData::Init() {
    if (m_IsActivity7DaysEnd) return;
    MatchTables();
    SetData();
    EventCenter::Addlistener(MyEventType::UseDiamonds, this, &Activity7DaysData::OnUseDiamonds);
    EventCenter::Addlistener(MyEventType::NewDay, this, &Activity7DaysData::OnNewDay);
    EventCenter::Addlistener(MyEventType::AfterGameConfigLoaded, this, &Activity7DaysData::RecountDots);
    EventCenter::Addlistener(MyEventType::Activity7Days, this, &Activity7DaysData::UpdateActivity7Days);
    StartOrEnd();
}

void Activity7DaysData::MatchTables() {
    const ContentManager& tables = ContentManager::Instance();
    for (const auto& [id, task] : tables.DicActivity7DaysConfig) {
        Shared<ActivityClaimData> entry = GetActivityClaimData(id);
        if (!entry) {
            // AreTasksClaimed dereferences the entry of a task in the table, so a new task gets
            // one here.
            entry = ActivityClaimDatas.emplace_back(MakeShared<ActivityClaimData>());
            entry->id = id;
        }
        // A lowered target in the table can make stored progress sufficient without a new report.
        if (!entry->isMay && entry->attainNum >= task->targetLevel) entry->SetIsMay(true);
    }
    TopUp(m_ActivityGiftIsClaim, tables.DicActivityGiftConfig.Size());
    TopUp(m_ActivityBigAwardIsClaim, tables.DicActivityBigAwardConfig.Size());
}

void Activity7DaysData::StartOrEnd() {
    const std::int64_t now = TimeStampTimerManager::GetTimeStamp();
    // An unset flag reads as true, so the first launch stamps the start; later ones measure from
    // it.
    if (SaveDataManager::GetBool(kNotStartedKey, true)) {
        SetStartTime(now);
        SaveDataManager::SetBool(kNotStartedKey, false);
    } else if (std::abs(now - m_startTime) >= kEventSeconds) {
        // A start stamp two weeks ahead of the clock ends the event too.
        SetIsActivity7DaysEnd(true);
    }
}

void Activity7DaysData::OnUseDiamonds(int amount) {
    UpdateActivity7Days(seven_days_task::kDiamondsSpent, amount, true, false);
}

void Activity7DaysData::UpdateActivity7Days(int type, int num, bool isAdd, bool typeAdd) {
    if (m_IsActivity7DaysEnd) return;
    for (const Shared<ActivityClaimData>& entry : ActivityClaimDatas) {
        const Shared<Activity7DaysConfig> task = TaskOf(entry->id);
        if (!task || task->targetType != type) continue;
        // Reported even when the task is already claimable, so the stored number can pass the
        // target; Caption caps it.
        entry->Report(num, isAdd);
        if (entry->isMay) continue;
        entry->SetIsMay(entry->attainNum >= task->targetLevel);
        // Claimable tasks were skipped above, so this stops at the first open one: with task A
        // claimable and B and C open, B is the last to get the report.
        if (typeAdd) break;
    }
    SetData();
}

Shared<Activity7DaysData::ActivityClaimData> Activity7DaysData::GetActivityClaimData(const std::string& id) const {
    const auto found = std::ranges::find_if(ActivityClaimDatas, [&id](const auto& entry) { return entry->id == id; });
    return found == ActivityClaimDatas.end() ? nullptr : *found;
}

std::vector<Shared<Activity7DaysConfig>> Activity7DaysData::TasksOf(int day) {
    std::vector<Shared<Activity7DaysConfig>> tasks = ContentManager::Instance().DicActivity7DaysConfig.Values();
    std::erase_if(tasks, [day](const auto& task) { return task->days != day; });
    return tasks;
}

bool Activity7DaysData::AreTasksClaimed(int day) const {
    return std::ranges::all_of(TasksOf(day),
                               [this](const auto& task) { return GetActivityClaimData(task->key)->IsGet(); });
}

void Activity7DaysData::SetStartTime(std::int64_t value) {
    m_startTime = value;
    SetData();
}

void Activity7DaysData::SetIsActivity7DaysEnd(bool value) {
    m_IsActivity7DaysEnd = value;
    // The flag is already set when listeners run, so what they call sees the event as ended.
    if (value) EventCenter::Broadcast(MyEventType::Activity7DaysEnd);
    SetData();
}

void Activity7DaysData::SetActivity7DaysGameDays(int value) {
    m_Activity7DaysGameDays = value;
    // Stores the new day count too, through its closing SetData.
    UpdateActivity7Days(seven_days_task::kLoginDays, 1, true, false);
}

void Activity7DaysData::SetActivityProgress(int value) {
    m_ActivityProgress = value;
    SetData();
}

void Activity7DaysData::SetActivityGiftIsClaim(int i) {
    m_ActivityGiftIsClaim.at(i) = true;
    SetData();
    IsMayGetProgressGift();
}

void Activity7DaysData::SetActivityBigAwardIsClaim(int i) {
    m_ActivityBigAwardIsClaim.at(i) = true;
    SetData();
    IsMayGetActivity();
}

void Activity7DaysData::RecountDots() {
    IsMayGetActivity();
    IsMayGetProgressGift();
}

void Activity7DaysData::IsMayGetActivity() const {
    if (m_IsActivity7DaysEnd) return;
    for (int day = 1; day <= kDayCount; ++day) {
        SetDayDot(day, TasksOf(day).empty() || (AreTasksClaimed(day) && !m_ActivityBigAwardIsClaim.at(day - 1)));
    }
    // Must follow the loop above, which sets or clears the dot of each day; this pass can only
    // light dots again, for claimable tasks.
    for (const Shared<ActivityClaimData>& entry : ActivityClaimDatas) {
        if (entry->IsClaimable()) ActivityRedpoint(entry->id);
    }
}

void Activity7DaysData::IsMayGetProgressGift() const {
    if (m_IsActivity7DaysEnd) return;
    bool isWaiting = false;
    for (int i = 0; i < ContentManager::Instance().DicActivityGiftConfig.Size(); ++i) {
        // Gift rows need the ids 1 to n without gaps, as flag i belongs to id i + 1. With gifts at
        // 100 and 200 points, 150 points and flag 0 set, nothing waits.
        const bool isReached = m_ActivityProgress >= ContentHelp::FinDicActivityGiftConfig(i + 1)->progress;
        isWaiting |= isReached && !m_ActivityGiftIsClaim.at(i);
    }
    RedPointManager::Instance().SetPoint(RedPointPath::Activity7Day, isWaiting);
}

void Activity7DaysData::ActivityRedpoint(const std::string& id) const {
    const Shared<Activity7DaysConfig> task = TaskOf(id);
    // A task of day 3 fulfilled on day 2 lights nothing yet.
    if (!m_IsActivity7DaysEnd && task && task->days <= m_Activity7DaysGameDays) SetDayDot(task->days, true);
}

}  // namespace game
