/*
 * Brings stamina back with time, one point for every `kSecondsPerMp` seconds. `MpCalculate`
 * credits the whole periods since the saved time, then has `MpRecover` set a timer that leads back
 * to it. Resuming the application runs the same calculation, and a change of stamina can start the
 * timer.
 */
#include "playerdata/account/ephemeral_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account/user_data_info_config.h"
#include "playerdata/account/user_data_manager.h"

namespace game {

namespace {

std::string DateText(std::int64_t stamp) {
    return TimeStampTimerManager::GetDateTime(stamp).Text("yyyy/MM/dd HH:mm:ss");
}

}  // namespace

void EphemeralData::InitData() {
    saveData = UserDataManager::Instance().saveData;
    MpCalculate();
    EventCenter::Addlistener(MyEventType::ApplicationContinue, this, &EphemeralData::MpCalculate);
    EventCenter::Addlistener(MyEventType::UserMp, this, &EphemeralData::MpRecover);
}

void EphemeralData::MpCalculate() {
    TimeStampTimerManager::Instance().RemoveAllTimer(MPRecoverTimer);
    // Cleared with the timer, or `MpRecover` would take it as still running and schedule nothing.
    isAddMpRecover = false;

    const std::int64_t last = saveData->LastTime();
    const std::int64_t now = TimeStampTimerManager::GetTimeStamp();
    Log::Info(Format("UTC_LONG_上次获得体力时间：{0}当前时间：{1}", last, now));
    Log::Info(Format("UTC_记录上次获得体力时间：{0}当前时间：{1}", DateText(last), DateText(now)));

    const std::int64_t elapsed = std::abs(now - last);
    const std::int64_t periods = elapsed / kSecondsPerMp;
    const int maximum = UserDataTools::MpMax();
    int mp = saveData->UserMp();
    if (mp < maximum && periods > 0) {
        // Keeps the started period: after 1500 seconds, 2 points are due and the saved time
        // becomes 300 seconds ago. It is set before `SetUserMp`, whose broadcast can lead to
        // `MpRecover`, which reads it.
        saveData->SetLastTime(now - elapsed % kSecondsPerMp);
        mp = static_cast<int>(std::min<std::int64_t>(mp + periods, maximum));
    }
    saveData->SetUserMp(mp);
    // `InitData` subscribes to the stamina event only after its first calculation, so that run
    // needs this direct call. Later, `isAddMpRecover` stops a second timer.
    MpRecover(mp);
    Log::Info(Format("恢复体力：{0}", mp));
}

void EphemeralData::MpRecover(int mp) {
    if (mp >= UserDataTools::MpMax() || isAddMpRecover) return;
    isAddMpRecover = true;
    TimeStampTimerManager& timers = TimeStampTimerManager::Instance();
    timers.RemoveAllTimer(MPRecoverTimer);
    // After a long time at full stamina this lies in the past, and what was spent comes back at once.
    const std::int64_t due = saveData->LastTime() + kSecondsPerMp;
    timers.AddTimer(MPRecoverTimer, due, {this, &EphemeralData::MpCalculate});
}

int EphemeralData::WantXp() const { return ContentHelp::FindDicUserDataInfoConfig(saveData->UserLevel())->nextXp; }

int EphemeralData::GetPassMaxLevel(const Shared<ChapterDataSava>& chapter, int diff) {
    // A value other than 1 or 2 counts as nightmare.
    if (diff == 1) return chapter->passLevel;
    return diff == 2 ? chapter->passLevelDifficulty : chapter->passLevelNightmare;
}

}  // namespace game
