/*
 * Checks when the equipment red dots light up and go out. Changes to gold, gems, level, bag or
 * unlocks have the dots worked out again, but only in the main scene, and EnterMain also refreshes
 * them. The tests therefore change the state first, trigger a refresh if the change itself does
 * not, and then read the dot by its path.
 */
#include "equipment/equipment_fixture.h"
#include "level/loading/loading_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/unlocks/unlock_manager.h"

namespace game {
namespace {

constexpr const char* kLevel = "Equip.Use.Weapon.Intensify.Lv";
constexpr const char* kStar = "Equip.Use.Weapon.Intensify.St";
constexpr const char* kSockets = "Equip.Use.Weapon.Intensify.Combine";
constexpr const char* kBetterJewel = "Equip.Use.Weapon.Intensify.Combine.0";

class EquipRedDotsTest : public EquipmentFixture {
protected:
    // Without the main scene the dots would not follow the changes made by the tests.
    void SetUp() override {
        EquipmentFixture::SetUp();
        LoadingManager::Instance().curScene = SceneType::MainScene;
    }

    static bool IsLit(const std::string& path) { return RedPointManager::Instance().CheckPoint(path); }
    static void UnlockEverything() { UnlockManager::Instance().UpdateUnlock(1000); }
    static void EnterLobby() { EventCenter::Broadcast(MyEventType::EnterMain); }
};

TEST_F(EquipRedDotsTest, TheLevelDotNeedsRoomGoldAndTheLobby) {
    EnterLobby();
    EXPECT_FALSE(IsLit(kLevel));
    // The account's level limits the weapon's, so level 2 gives the level 1 gun room to grow.
    Account().SetUserLevel(2);
    Account().SetUserMoney(299);
    EXPECT_FALSE(IsLit(kLevel)) << "spending lights nothing";
    Account().SetUserMoney(300);
    EXPECT_TRUE(IsLit(kLevel));

    // Outside the lobby the dot keeps its last state, so it stays lit with no gold left until
    // EnterMain is broadcast in the main scene.
    LoadingManager::Instance().curScene = SceneType::GameScene;
    Account().SetUserMoney(0);
    EXPECT_TRUE(IsLit(kLevel));
    LoadingManager::Instance().curScene = SceneType::MainScene;
    EnterLobby();
    EXPECT_FALSE(IsLit(kLevel));
}

TEST_F(EquipRedDotsTest, TheStarDotWaitsForItsUnlockAndEndsAtTheLastStar) {
    RedPointManager::Instance().ActivePoint(RedPointPath::IntensifyRecoin);
    Account().SetUserGem(100000);
    EXPECT_FALSE(IsLit(kStar));
    EXPECT_FALSE(IsLit(RedPointPath::IntensifyRecoin));
    UnlockEverything();
    EXPECT_TRUE(IsLit(kStar));
    WeaponSlot()->SetStar(EquipTools::kMaxStar);
    // The change of gems has the dot worked out again. There are twice as many as lit it before,
    // so the last star is what turns it off.
    Account().SetUserGem(200000);
    EXPECT_FALSE(IsLit(kStar));
}

TEST_F(EquipRedDotsTest, ThreeEqualJewelsWithASuccessorCanBeCombined) {
    UnlockEverything();
    // Three A31 are enough but have no successor, two A1 are one short, and the A6 does not count
    // towards them. The third A1 lights the dot.
    Manager().AddEquip(Jewel("A31"), 3);
    Manager().AddEquip(Jewel("A1"), 2);
    Manager().AddEquip(Jewel("A6"), 1);
    EXPECT_FALSE(IsLit(RedPointPath::EquipCombine));
    Manager().AddEquip(Jewel("A1"), 1);
    EXPECT_TRUE(IsLit(RedPointPath::EquipCombine));
}

TEST_F(EquipRedDotsTest, SocketsAskForAJewelThatFitsAndThenForABetterOne) {
    UnlockEverything();
    Account().SetUserLevel(19);
    const auto ruby = Store(Jewel("A2"));
    EXPECT_FALSE(IsLit(kSockets));
    // The weapon's socket opens between levels 19 and 20; until then the fitting jewel in the bag
    // lights nothing.
    Account().SetUserLevel(20);
    EnterLobby();
    EXPECT_TRUE(IsLit(kSockets));

    EquipTools::ChangeEquipUseJewel(nullptr, ruby, Kind::Weapon, 0);
    // A jewel equal to the one in the socket is no gain, but an A3 is, and it lights the point of
    // socket 0 itself.
    Store(Jewel("A2"));
    Store(Jewel("A9"));  // Higher, but for clothes.
    EXPECT_FALSE(IsLit(kSockets));
    Store(Jewel("A3"));
    EXPECT_TRUE(IsLit(kBetterJewel));
}

}  // namespace
}  // namespace game
