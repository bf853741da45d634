/*
 * Checks the settlement at the end of a run, where collected loot is granted, listed and then
 * cleared as the player leaves. The loot belongs to the chapter manager and outlives the window,
 * so what one run left behind would show up in the next. Tests put drops into it directly and then
 * settle, which announces the end of the run before the window opens.
 */
#include "equipment/manager/equip_manager.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/drops/drop_info.h"
#include "level/drops/game_get_award.h"
#include "level/loading/level_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "playerdata/save/save_data_manager.h"
#include "screens/battle/settlement/game_over_dialog.h"
#include "screens/battle_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kSettlement = "GameOverWindow";

GameGetAward& Loot() { return *GameChapterManager::Instance().getAward; }

void Add(DropType kind, int count, int quality = 1) { Loot().AddAward(MakeShared<DropInfo>(kind, quality), count); }

class SettlementTest : public BattleFixture {
protected:
    /// Props by their code, and items by their subclass.
    static Texts Listed() {
        Texts names;
        for (const auto& cell : UIManager::GetUI(kSettlement)->Object()->GetComponentsInChildren<PropItem_New>()) {
            const PropData& shown = cell->m_PropData;
            names.push_back(shown.equipInfos ? shown.equipInfos->subclassType : shown.itemName);
        }
        return names;
    }

    /// The count on the cell of that prop.
    static std::string CountShown(const std::string& code) {
        for (const auto& cell : UIManager::GetUI(kSettlement)->Object()->GetComponentsInChildren<PropItem_New>()) {
            if (cell->m_PropData.itemName == code) return cell->m_PropData.NumOrLevel;
        }
        // Sets a missing cell apart from a cell whose count is empty.
        return "none";
    }

    void Settle() {
        EventCenter::Broadcast(MyEventType::GameExit);
        UIManager::OpenUIWindow(kSettlement);
        Do("wait 0.5");
    }
};

TEST(GoldBonus, RoundsHalvesToEvenInSinglePrecision) {
    // Half of 25 is 12.5 and goes to the even 12, while 13.5 goes to 14.
    EXPECT_EQ(GameOverDialog::GoldBonus(50, 25), 12);
    EXPECT_EQ(GameOverDialog::GoldBonus(50, 27), 14);
    // 1.5 would go to 2 by the same rule, but in single precision the product falls just short of
    // it and gives 1.
    EXPECT_EQ(GameOverDialog::GoldBonus(10, 15), 1);
    EXPECT_EQ(GameOverDialog::GoldBonus(0, 99), 0);
}

TEST_F(SettlementTest, GrantsTheLootOnceAndListsItByWorth) {
    Enter();
    Hero()->playerInfo->RestoreMoneyAdd(50);
    const std::int64_t gold = Account().UserMoney();
    Add(DropType::EquipShoe, 1, 1);
    Add(DropType::UserExperience, 45);
    Add(DropType::EquipPants, 1, 5);
    Add(DropType::JinBi, 27);
    Add(DropType::YaoJi1, 2);
    // The hidden drop is left out of the list and still granted, as the count of 2 below shows.
    Loot().dropInfos.back()->isShow = false;
    Settle();
    // A second opening must not grant anything again: gold gains 27 + 14 = 41 once, 14 being half
    // of 27 rounded.
    UIManager::OpenUIWindow(kSettlement);

    EXPECT_EQ(Listed(), (Texts{"JinBi", "JingYan", "Pants", "Shoe"}));
    EXPECT_EQ(Account().UserMoney(), gold + 41);
    EXPECT_EQ(CountShown("JinBi"), "41") << "the gold row shows the sum with its bonus";
    EXPECT_EQ(Account().UserXP(), 45);
    EXPECT_EQ(Props().GetInfo(ItemTools::YaoJi1)->Number, 2);
    const Shared<EquipTypeInfo> pants = EquipManager::Instance().GetEquipTypeInfo(AllEquipType::Pants);
    EXPECT_EQ(Count(pants->GetBaseSubclass("Pants", AllEquipType::Pants)->equipInfos), 1);
    // The fallback is true, so false can only come from a stored value.
    EXPECT_FALSE(SaveDataManager::GetBool(resume::kIsWaiting, true));

    Do("tap BackBtn\nuntil MainScene");
    EXPECT_TRUE(Loot().dropInfos.empty());

    Enter(2);
    Add(DropType::ZuanShi, 3);
    Settle();
    EXPECT_EQ(Listed(), Texts{"ZuanShi"});
}

TEST_F(SettlementTest, InTheLobbyItUsesTheStoredRun) {
    Enter(1);
    Settle();
    Do("tap BackBtn\nuntil MainScene\nwait 1");
    UIManager::CloseAllUI();

    // The run before was in chapter 1, so Chapter 2 and the bonus of 50 must come from the save:
    // 100 + 50 = 150.
    SaveDataManager::SetInt(resume::kChapter, 2);
    SaveDataManager::SetFloat(resume::kMoneyBonus, 50);
    LevelManager::Instance().level = 7;
    const std::int64_t gold = Account().UserMoney();
    Add(DropType::JinBi, 100);
    Settle();
    EXPECT_EQ(Account().UserMoney(), gold + 150);
    EXPECT_TRUE(Shows("Chapter 2"));
    EXPECT_EQ(TextOf(Node(kSettlement, "timeText")), "7");

    Press(Node(kSettlement, "BackBtn"));
    Do("wait 0.1");
    EXPECT_EQ(State()["scene"].AsText(), "MainScene");
    EXPECT_TRUE(Loot().dropInfos.empty());
}

}  // namespace
}  // namespace game::testing
