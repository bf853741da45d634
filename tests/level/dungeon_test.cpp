/*
 * Plays each dungeon from its button on the panel to its end. An ordinary level is started first,
 * the panel is put into it from a template made here, and a tap on the button changes the scene.
 * After checks of the start position, the chests and the steering, kills are reported straight to
 * GlobalData instead of being fought for.
 */
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "level/drops/prop_treasure_box.h"
#include "level/dungeon/global_data.h"
#include "level/level_fixture.h"

namespace game::testing {
namespace {

// One row of expectations: kills is the number of reports that ends the dungeon, and chests is how
// many treasure boxes its scene holds.
struct Dungeon {
    const char* button;
    const char* scene;
    Vec3 start;
    int kills;
    int chests;
};

class DungeonTest : public LevelFixture, public ::testing::WithParamInterface<Dungeon> {};

TEST_P(DungeonTest, StartsFromThePanelAndEndsWithItsLastKill) {
    const Dungeon& dungeon = GetParam();
    Do("start 1 5 0\nwait 1");
    Assets::Define("Test/Panel",
                   "use: UI/View\nchildren: [{name: Canvas, children: [{name: Panel, use: UI/Dungeon/FubenPanel}]}]");
    Instantiate(Assets::LoadTemplate("Test/Panel"));
    // A dungeon needs a level's data, but brings its own hero.
    Level().playerEntity->Object()->SetParent(Level().Object());
    // The fixed wait comes after the scene has appeared, so that hero and window are in place
    // before they are checked.
    Do(Format("wait 0.1\ntap Panel/{0}\nuntil {1}\nwait 5.5", dungeon.button, dungeon.scene));

    EXPECT_LT(Distance(Level().playerEntity->Object()->Position(), dungeon.start), 0.5f);
    EXPECT_TRUE(IsOpen("GameProgressUIWindow"));
    EXPECT_EQ(Count(Scenes::FindComponents<PropTreasureBox>()), dungeon.chests);

    // Pushing the stick up moves the hero along positive x.
    Do("stick 0 1\nwait 0.4\nstick 0 0");
    EXPECT_GT(Level().playerEntity->Object()->Position().x, dungeon.start.x + 4);

    GlobalData& data = GlobalData::Instance();
    for (int kill = 0; kill < dungeon.kills; ++kill) {
        // Checked before each report, so a dungeon that ends one kill early fails too. In the
        // Vault the flag must hold through eight reports and fall with the ninth.
        EXPECT_TRUE(data.isFuben);
        data.CheckFubenProgress();
    }
    EXPECT_FALSE(data.isFuben);
    Do("until GameResurgenceWindow 2");
}

// The button doubles as the name of the case, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Each, DungeonTest,
                         ::testing::Values(Dungeon{"Vault", "DiXiaJinKu", {-25, 0, 257}, 9, 6},
                                           Dungeon{"Training", "GameScene_2", {}, 30, 0},
                                           Dungeon{"Armoury", "GameScene_2", {}, 50, 0},
                                           Dungeon{"Duel", "GameScene_3", {305, 0, -292}, 10, 0}),
                         [](const auto& info) { return info.param.button; });

}  // namespace
}  // namespace game::testing
