/*
 * Keeps one entry for each rule key and opens it when the number of passed levels reaches the
 * rule's level. That number comes with `LevelChange`, or from the account in `Init` and when an
 * overlay is bound, and `UpdateUnlock` applies it in each case. An open entry is never locked
 * again here. `Init` has to load the rules before a key is looked up in them.
 */
#include "progression/unlocks/unlock_manager.h"

#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/unlocks/unlock_component.h"

namespace game {

namespace {

constexpr const char* kRulesAddress = "Config/UnlockConfig/UnlockAsset";
constexpr int kMostChapters = 18;

/// A saved record that asks for a key while the account is still loading sees no progress yet.
int PassedLevels() {
    const Ref<UserDataManager> user = UserDataManager::Existing();
    return user && user->saveData ? user->saveData->GetPassAllLevelNum() : 0;
}

}  // namespace

UnlockManager::BindLockInfo::BindLockInfo(Unlock rule, Ref<UnlockComponent> overlay)
    : obj(overlay), unlock(std::move(rule)) {
    // A new overlay starts out shown. The `UpdateUnlock` at the end of `BindLock` hides it again
    // if the feature is already open.
    if (obj) ShowAndHideObj(obj, true);
}

void UnlockManager::Init() {
    Object()->KeepAcrossScenes();
    // A second `Init` only applies the progress again; loading twice would also add a second
    // `LevelChange` listener.
    if (!unlockInfo) LoadRules();
    UpdateUnlock(PassedLevels());
}

void UnlockManager::LoadRules() {
    unlockInfo = ResMgr::LoadAsset<UnlockInfo>(kRulesAddress);
    if (!unlockInfo) throw Error(Format("the unlock rules '{0}' are missing", kRulesAddress));
    for (const Unlock& rule : unlockInfo->unlocks) {
        Log::Info(Format("UnlockManager:: k:{0}, tip:{1}, level:{2}", rule.key, rule.tips, rule.unlockLevel));
        // Gives every rule an entry even without an overlay, so `GetIsUnlock` and `UnlockEvent`
        // work for features whose lock isn't on screen.
        BindLock(rule.key);
    }
    EventCenter::Addlistener(MyEventType::LevelChange, this, &UnlockManager::UpdateUnlock);
}

bool UnlockManager::GetIsUnlock(const std::string& key) const {
    const BindLockInfo* entry = bindLockDic.Find(key);
    if (!entry) Log::Error("UnlockManager:: 未处理解锁任务:" + key);
    return entry && entry->isUnlock;
}

void UnlockManager::UpdateUnlock(int level) {
    for (const std::string& key : bindLockDic.Keys()) {
        BindLockInfo& entry = bindLockDic.At(key);
        // With a rule of 5, level 4 is skipped and level 5 opens it. An entry that is already open
        // goes on even at a lower level, so that an overlay bound later is hidden too.
        if (!entry.isUnlock && level < entry.unlock.unlockLevel) continue;
        // Marks the entry open before the broadcast, so a listener that calls `GetIsUnlock` gets
        // true. The old value keeps the event from being sent twice.
        const bool wasUnlocked = std::exchange(entry.isUnlock, true);
        if (entry.obj) ShowAndHideObj(entry.obj, false);
        if (!wasUnlocked) EventCenter::Broadcast(MyEventType::UnlockEvent, key);
    }
}

std::optional<Unlock> UnlockManager::GetUnlock(const std::string& key) const {
    for (const Unlock& rule : unlockInfo->unlocks) {
        if (rule.key == key) return rule;
    }
    return std::nullopt;
}

Unlock UnlockManager::RuleOf(const std::string& key) const {
    const std::optional<Unlock> rule = GetUnlock(key);
    if (!rule) throw Error(Format("no unlock rule has the key '{0}'", key));
    return *rule;
}

// Turns a running level count into a chapter and a level by taking off the length of each chapter
// passed. With chapters of 10 and 12 levels, 15 becomes chapter 2, level 5. When the chapters run
// out, the result is the chapter after the last one with the remainder: 25 becomes chapter 3,
// level 3.
ChapterLockInfo UnlockManager::GetUnlockChapterAndLevel(const std::string& key) const {
    ChapterLockInfo place{.chapter = 1, .level = RuleOf(key).unlockLevel};
    const auto& chapters = Account().chapterDatas();
    for (; place.chapter <= std::min(Count(chapters), kMostChapters); ++place.chapter) {
        const int levels = chapters.at(place.chapter - 1).chapterData.maxLevel;
        if (place.level <= levels) break;
        place.level -= levels;
    }
    return place;
}

void UnlockManager::ShowLockTip(const std::string& key) const {
    const ChapterLockInfo place = GetUnlockChapterAndLevel(key);
    EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(text::kUnlocksAt, place.chapter, place.level));
}

void UnlockManager::BindLock(const std::string& key) {
    // An entry that exists keeps its overlay and its open state.
    if (!bindLockDic.Contains(key)) bindLockDic.Add(key, {RuleOf(key), nullptr});
}

void UnlockManager::BindLock(const std::string& key, Ref<UnlockComponent> obj) {
    if (BindLockInfo* entry = bindLockDic.Find(key)) {
        // Only the overlay changes. `isUnlock` stays, so a new overlay on an open feature is
        // hidden below without another `UnlockEvent`.
        entry->obj = obj;
    } else {
        bindLockDic.Add(key, {RuleOf(key), obj});
    }
    UpdateUnlock(PassedLevels());
}

void UnlockManager::ShowAndHideObj(Ref<UnlockComponent> obj, bool isShow) { obj->UpdateLockState(isShow); }

}  // namespace game
