// `profile C`: the account of a player who has cleared each earlier chapter once on Normal, and spent what that gave.
// Only the fighting is skipped. The loot is rolled from the levels' tables and granted by the settlement.

#include "drive/commands.h"
#include "drive/game/spending.h"
#include "foundation/assets/res_mgr.h"
#include "level/control/game_manager.h"
#include "level/data/level_info.h"
#include "level/drops/drop_tables.h"
#include "level/loading/level_manager.h"
#include "level/tasks/kill_info.h"
#include "playerdata/account/user_data_manager.h"

namespace game::drive {

namespace {

constexpr LevelDifficulty kNormal = LevelDifficulty::Normal;

void Run(Session& session, const std::string& line) { CommandTable::Instance().Run(session, line); }

// Picks one of the level's variants at random and counts its enemies over all groups and waves:
// waves of 3, 4 and 5 give 12. Another call may pick another variant, so the count is taken once
// per level.
int EnemiesOf(int chapter, int level) {
    const auto& variants =
        ResMgr::LoadAsset<LevelInfo>(LevelInfo::AddressOf(chapter, level, kNormal))->mapGroupsInfo->mapKillInfos;
    int enemies = 0;
    for (const Shared<KillGroup>& group : variants.at(Random::Range(0, Count(variants)))->killGroups) {
        for (const Shared<KillWave>& wave : group->killObjects) enemies += Count(wave->killObjects);
    }
    return enemies;
}

void CollectDrops(int chapter, int level) {
    DropProp enemy(nullptr, FindEnemyDrops(chapter, level, kNormal));
    // The count is taken when the loop starts, and the drops are then rolled anew for each enemy.
    for (int left = EnemiesOf(chapter, level); left > 0; --left) {
        for (const Shared<DropInfo>& drop : enemy.RollDrops()) GameManager::Instance()->SendDropProp(drop);
    }
}

void ClearChapter(Session& session, int chapter) {
    // Chapters count from 1 and the list from 0, so chapter 1 is at index 0.
    const int last = Account().chapterDatas().at(chapter - 1).chapterData.maxLevel;
    // The run starts in the last level, where the win is to happen. The final 0 is the Normal
    // difficulty.
    Run(session, Format("start {0} {1} 0", chapter, last));
    // A reference, so the loop below moves the level manager's own number. It goes back to the
    // first level, steps through the loot, and stands at `last` again when the loop ends.
    int& level = LevelManager::Instance().level;
    // Only the first chapter begins with the tutorial level.
    for (level = chapter == 1 ? LevelManager::kTutorialLevel : 1; level < last; ++level) {
        CollectDrops(chapter, level);
        if (level != LevelManager::kTutorialLevel) GameManager::Instance()->SetNextLevelData();
    }
    CollectDrops(chapter, last);
    // Must come after the last drops are sent, so that they belong to the run when it is won.
    EventCenter::Broadcast(MyEventType::GameWin);
    Run(session, "autoplay lobby");
    // Spending comes before the next chapter starts, when the game is back in the lobby.
    SpendEverything();
}

Json Profile(Session& session, const Words& words) {
    Run(session, "lobby");
    const int goal = words.Int(0);
    const int chapters = Account().levelData->maxChapter;
    // One more than the number of chapters is allowed, as C names the chapter that the player has
    // reached: with 10 chapters, 11 clears them all and 1 clears none.
    if (goal < 1 || goal > chapters + 1) throw Error(Format("C must be from 1 to {0}", chapters + 1));
    for (int chapter = 1; chapter < goal; ++chapter) {
        // Chapters passed already are skipped, so a repeated call or a higher C plays only those
        // still open.
        if (!Account().chapterDatas().at(chapter - 1).chapterDataSava->isPass) ClearChapter(session, chapter);
    }
    Run(session, "autoplay lobby");
    return Json::Object({{"accountLevel", Account().UserLevel()}, {"gear", ToJson(DescribeGear())}});
}

Json Spend(Session&, const Words&) {
    // A game manager means that a run is going on, and its gear must not change under it.
    if (!UserDataManager::Existing() || GameManager::Instance()) throw Error("this is for the lobby");
    SpendEverything();
    return Json::Object({{"gear", ToJson(DescribeGear())}});
}

AT_STARTUP(AddCommand("profile C", Profile));
AT_STARTUP(AddCommand("spend", Spend));

}  // namespace

}  // namespace game::drive
