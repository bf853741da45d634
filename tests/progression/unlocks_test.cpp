/*
 * Checks when features open, who is told, and how a locked button behaves. A rule names a key and
 * the number of levels that must be passed, and a level change broadcast with that total opens the
 * keys it reaches. One test boots with the game's own rules; the others replace them with four
 * small ones whose thresholds lie around the end of chapter 1. Announcements and tips are
 * collected by listeners for comparison.
 */
#include <gmock/gmock.h>

#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "progression/unlocks/unlock_manager.h"
#include "support/game_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class Unlocks : public testing::GameFixture {
protected:
    Unlocks() {
        // Listening starts before any boot, because keys that need no levels are announced during
        // it.
        EventCenter::Addlistener(MyEventType::UnlockEvent,
                                 Action<std::string>(this, [this](auto key) { opened.push_back(key); }));
        EventCenter::Addlistener(MyEventType::ShowGameTips,
                                 Action<std::string>(this, [this](auto tip) { tips.push_back(tip); }));
    }

    /// Chapters 1 to 3 have 20 levels each.
    void BootWithOwnRules() {
        StartBare();
        // Defined between the bare start and `Boot`, so that the boot finds these rules in place
        // of the real ones.
        Assets::Define("Config/UnlockConfig/UnlockAsset", R"(
class: UnlockInfo
unlocks:
  - {key: Free, unlockLevel: 0}
  - {key: Last, unlockLevel: 20}
  - {key: Next, unlockLevel: 21}
  - {key: Never, unlockLevel: 9000}
)");
        Boot();
    }

    static Ref<SceneObject> AddLockedButton(const std::string& key) {
        // `{0}` receives the key, and the doubled braces come out as single ones. The button is
        // locked through its Lock child, which is given the key.
        Assets::Define("Test/" + key, Format(R"(
use: UI/Kit/SecondButton
children: [{{name: Lock, use: UI/Kit/Lock, with: {{key: {0}}}}}]
)",
                                             key));
        return Instantiate(Assets::LoadTemplate("Test/" + key), UIManager::UIManagerGo()->At("Default/Canvas/TipsUI"));
    }

    std::vector<std::string> opened, tips;
};

TEST_F(Unlocks, EveryFeatureOfANewPlayerHasARuleAndIsLocked) {
    Boot();
    using namespace unlock;
    for (const char* key : {kStore, kSignin, kFirstTopUp, kTalents, kDecompose, kCombineJewels, kAbilityRealm, kFashion,
                            kStars, kReroll, kInlay}) {
        EXPECT_TRUE(UnlockManager::Instance().GetUnlock(key)) << key;
        EXPECT_FALSE(UnlockManager::Instance().GetIsUnlock(key)) << key;
    }
    // A key without a rule counts as locked and leaves a line in the log.
    EXPECT_FALSE(UnlockManager::Instance().GetIsUnlock("storedialog"));
    EXPECT_TRUE(Logged("未处理解锁任务:storedialog"));
}

TEST_F(Unlocks, EachKeyIsAnnouncedOnceAndNeverLocksAgain) {
    BootWithOwnRules();
    EXPECT_THAT(opened, ElementsAre("Free"));
    // 19 opens nothing, and the jump to 21 opens both Last at 20 and Next at 21. 22 must not
    // announce them again, and falling back to 0 must not lock them.
    for (const int passed : {19, 21, 22, 0}) EventCenter::Broadcast(MyEventType::LevelChange, passed);
    EXPECT_THAT(opened, ElementsAre("Free", "Last", "Next"));
    EXPECT_TRUE(UnlockManager::Instance().GetIsUnlock("Next"));
}

TEST_F(Unlocks, ACountBecomesAChapterAndALevel) {
    BootWithOwnRules();
    const auto place = [](const char* key) {
        const ChapterLockInfo info = UnlockManager::Instance().GetUnlockChapterAndLevel(key);
        return std::pair(info.chapter, info.level);
    };
    // Levels count from 1, so 20 is the last level of chapter 1, not level 0 of chapter 2, and 21
    // is the first of chapter 2. A count of 9000 lands in chapter 11, and an unknown key throws.
    EXPECT_EQ(place("Last"), std::pair(1, 20));
    EXPECT_EQ(place("Next"), std::pair(2, 1));
    EXPECT_EQ(place("Never").first, 11);
    EXPECT_THROW(place("Unknown"), Error);
}

TEST_F(Unlocks, ALockedButtonShowsItsTipUntilTheLevelIsPassed) {
    BootWithOwnRules();
    // Gets time to start and is then destroyed, so the level change below also proves that a
    // vanished button doesn't disturb the broadcast.
    const Ref<SceneObject> destroyed = AddLockedButton("Last");
    Do("wait 0.1");
    destroyed->Destroy();
    const Ref<SceneObject> button = AddLockedButton("Next");
    Do("wait 0.1\ntap Next(Clone)");
    EXPECT_THAT(tips, ElementsAre(Localised(text::kUnlocksAt, 2, 1)));
    EXPECT_TRUE(button->At("Lock")->IsActive());

    EventCenter::Broadcast(MyEventType::LevelChange, 21);
    EXPECT_FALSE(button->At("Lock")->IsActive());
    Do("tap Next(Clone)");
    // Still the one tip from before, so the tap on the opened button was not answered with
    // another.
    EXPECT_EQ(tips.size(), 1u);

    // Added after its key was opened, so it has to look up the state itself and can't wait for an
    // event.
    const Ref<SceneObject> open = AddLockedButton("Free");
    Do("wait 0.1");
    EXPECT_FALSE(open->At("Lock")->IsActive());
}

}  // namespace
}  // namespace game
