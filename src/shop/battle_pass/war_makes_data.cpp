/*
 * Keeps the pass's season, points, level and claims, and saves them after changes. Init starts a
 * new season when one is due; SetWarMp turns points into levels through SetWarLevel, which tells
 * listeners. Claims are kept as one record per level, and IsMayGet compares them with the level to
 * set the red dot.
 */
#include "shop/battle_pass/war_makes_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/red_points/red_point_path.h"
#include "shop/battle_pass/war_makes_config.h"

namespace game {

namespace {

constexpr const char* kIsFirstSeasonKey = "WarMakesDataTheFirst";

}  // namespace

void WarMakesData::Acquire::Describe(Fields& fields) {
    fields("level", level);
    fields("ordinary", ordinary);
    fields("additional", additional);
}

void WarMakesData::Describe(Fields& fields) {
    fields("acquires", acquires);
    fields("startTime", startTime);
    fields("warMp", warMp);
    fields("warLevel", warLevel);
    fields("additional", additional);
}

// The season

void WarMakesData::Init() {
    const std::int64_t now = TimeStampTimerManager::GetTimeStamp();
    // A missing key reads as 1, so the first run starts a season, then stores 0.
    if (SaveDataManager::GetInt(kIsFirstSeasonKey, 1) == 1) {
        SetStartTime(now);
        SaveDataManager::SetInt(kIsFirstSeasonKey, 0);
    } else if (std::abs(now - startTime) >= kSeasonSeconds) {
        SetStartTime(now);
    }
    // Needed when the saved season goes on, since SetStartTime has not set the red dot then.
    IsMayGet();
}

void WarMakesData::SetStartTime(std::int64_t value) {
    startTime = value;
    acquires.clear();
    warLevel = 0;
    additional = 0;
    // Comes after the resets: with no records and level 0 the test is 0 < 0, so the dot goes out.
    IsMayGet();
    SetData();
}

// Goes negative once the season is over, as the start time moves only when a new season is set.
std::int64_t WarMakesData::SecondsLeft() const {
    return startTime + kSeasonSeconds - TimeStampTimerManager::GetTimeStamp();
}

void WarMakesData::SetIsAdditional(int value) {
    additional = value;
    SetData();
}

// Points and levels

void WarMakesData::SetWarMp(int value) {
    if (warLevel >= WarMakesConfig::TopLevel()) return;
    warMp = value;
    // The value is the whole balance, not an increase. If levels 1 and 2 need 10 and 20, setting
    // 35 from level 0 gives level 2 with 5 left. The bound stops the lookup from going past the
    // last row.
    while (warLevel < WarMakesConfig::TopLevel()) {
        const int needed = ContentHelp::FindWarMakesConfig(warLevel + 1)->upgrade;
        if (warMp < needed) break;
        // The points are taken off before the level is raised, so listeners to the level event
        // read the remaining balance.
        warMp -= needed;
        SetWarLevel(warLevel + 1);
    }
    SetData();
}

// Does not save; SetWarMp does that once, after its last level.
void WarMakesData::SetWarLevel(int value) {
    warLevel = value;
    IsMayGet();
    EventCenter::Broadcast(MyEventType::UserWarMakesLevel, value);
}

// Claims

std::optional<WarMakesData::Acquire> WarMakesData::GetAcquire(int level) const {
    const auto found = std::ranges::find(acquires, level, &Acquire::level);
    return found == acquires.end() ? std::nullopt : std::optional(*found);
}

bool WarMakesData::AddAndSetAcquire(const Acquire& acquire) {
    const auto stored = std::ranges::find(acquires, acquire.level, &Acquire::level);
    const bool isKnown = stored != acquires.end();
    if (isKnown) {
        *stored = acquire;
    } else {
        acquires.push_back(acquire);
    }
    SetData();
    IsMayGet();
    return isKnown;
}

bool WarMakesData::IsMayGet() {
    const auto isHalfClaimed = [](const Acquire& acquire) { return !acquire.Ordinary() || !acquire.Additional(); };
    // A level without a record has its free reward open. At level 5 with five free claims, 5 < 5
    // is false and nothing is due; with the premium owned, the same records are half claimed and
    // the answer is true. This needs records to be unique and made only for reached levels.
    const bool mayGet = (IsAdditional() && std::ranges::any_of(acquires, isHalfClaimed)) || Count(acquires) < warLevel;
    RedPointManager::Instance().SetPoint(RedPointPath::WarMakes, mayGet);
    return mayGet;
}

}  // namespace game
