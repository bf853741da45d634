#pragma once

#include <optional>
#include <string>

#include "foundation/singletons/base_singlton.h"
#include "progression/unlocks/unlock_info.h"
#include "progression/unlocks/unlock_keys.h"

namespace game {

class UnlockComponent;

/// The level whose passing opens a feature.
struct ChapterLockInfo {
    int chapter = 0;
    int level = 0;
};

/// Opens the lobby's features as levels are passed, and broadcasts `UnlockEvent` once for each. Nothing of it is saved.
class UnlockManager : public BaseSinglton<UnlockManager> {
public:
    /// Loads the rules, unless that has happened, and applies the account's progress.
    void Init() override;

    /// An unknown key logs an error and counts as locked.
    bool GetIsUnlock(const std::string& key) const;
    /// `level` is the number of levels passed.
    void UpdateUnlock(int level);
    std::optional<Unlock> GetUnlock(const std::string& key) const;

    // These throw for a key without a rule.

    ChapterLockInfo GetUnlockChapterAndLevel(const std::string& key) const;
    /// Tells the player where the feature opens.
    void ShowLockTip(const std::string& key) const;
    void BindLock(const std::string& key);
    /// The overlay takes the place of any earlier one of that key.
    void BindLock(const std::string& key, Ref<UnlockComponent> obj);

    static void ShowAndHideObj(Ref<UnlockComponent> obj, bool isShow);

private:
    /// An overlay that waits for its unlock rule.
    struct BindLockInfo {
        BindLockInfo(Unlock rule, Ref<UnlockComponent> overlay);

        bool isUnlock = false;
        Ref<UnlockComponent> obj;
        Unlock unlock;
    };

    void LoadRules();
    Unlock RuleOf(const std::string& key) const;

    Shared<UnlockInfo> unlockInfo;
    OrderedMap<std::string, BindLockInfo> bindLockDic;
};

}  // namespace game
