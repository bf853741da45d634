/*
 * Tests the reuse of objects: PlainPool for plain types, ObjectPool for scene objects, and the
 * Factory that makes scene objects from templates. The Pools fixture brings a few templates and a
 * table that leads from names to template addresses, and hands that table to ContentManager.
 * Asynchronous requests answer through `keep`, which appends to `got`, so a test runs frames where
 * a load is needed and then reads `got` in the order of the answers. Several tests cover objects
 * whose scene, template or taker is missing.
 */
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/factory.h"
#include "foundation/assets/prefab_shotp.h"
#include "foundation/own_content_fixture.h"
#include "foundation/pools/object_pool.h"
#include "foundation/pools/plain_pool.h"
#include "foundation/tables/content_manager.h"
#include "level/dungeon/fuben_init_manager.h"
#include "level/dungeon/global_data.h"

namespace game {
namespace {

TEST(PlainPool, ResetsAndQueuesAnObjectOnce) {
    struct Counter : IPoolAble {
        void Release() override { ++releases; }
        int releases = 0;
    };
    PlainPool<Counter> pool;
    const Shared<Counter> first = pool.Create();
    const Shared<Counter> second = pool.Create();
    // The repeated `first` is neither reset nor queued again, and the null is passed over.
    // SetCount still reaches 3 over these four calls, while the queue holds two objects.
    for (const Shared<Counter>& object : {first, first, Shared<Counter>(), second}) pool.Release(object);
    EXPECT_EQ(first->releases, 1);
    EXPECT_EQ(pool.SetCount, 3);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.Create(), first);
}

class Pools : public OwnContentFixture {
protected:
    Pools() {
        // Coin, Props/Bomb and BaoXiang share one template, while Lost leads to an address that
        // has no content. The first line is a header.
        UseContent(
            {{"names.txt", "name\nCoin\tProps/Coin\nProps/Bomb\tProps/Coin\nBaoXiang\tProps/Coin\nLost\tNowhere"},
             {"Props/Coin", "position: [1, 2, 3]"},
             {"Resources/Prefab/Figure/Player_1", "tag: Player"},
             {"Resources/Paint", "class: Material"},
             {"Scenes/Empty", "children: []"}});
        // This has to follow UseContent, which restarts the engine with the files that hold
        // names.txt.
        ContentManager::Instance().dicPrefabShotp = ContentManager::LoadDataStr<PrefabShotp>("names.txt");
    }

    static ObjectPool& Pool() { return ObjectPool::Instance(); }

    std::vector<Ref<SceneObject>> got;
    const Factory::Created keep = [this](Ref<SceneObject> object) { got.push_back(object); };
};

TEST_F(Pools, ObjectsComeBackOldestFirst) {
    for (int i = 0; i < 3; ++i) Pool().AsyncGetObject("Money", "Coin", keep);
    // A first request has to load the template, so nothing arrives inside the call.
    EXPECT_TRUE(got.empty());
    RunFrames();
    // Emptying `got` here lets the second round be compared with the first as a whole.
    const std::vector<Ref<SceneObject>> made = std::exchange(got, {});
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->Path(), "(Singlton)ObjectPool/Money");

    // Only made[1] is put back with true. It stays active and is moved far away to 999, while the
    // others are switched off.
    for (int i = 0; i < 3; ++i) Pool().SetObject("Money", made[i], i == 1);
    EXPECT_FALSE(made[0]->IsActive());
    EXPECT_TRUE(made[1]->IsActive());
    for (int i = 0; i < 3; ++i) Pool().AsyncGetObject("Money", "Coin", keep);
    // Idle objects are handed over inside the call, without a frame, and in the order in which
    // they were put back.
    EXPECT_EQ(got, made);
    EXPECT_TRUE(made[0]->IsActive());
    // Taking an object does not move it back, so a taker must place it itself.
    EXPECT_EQ(made[1]->Position(), Vec3(999));
}

TEST_F(Pools, ATakePassesOverObjectsThatWentWithTheirScene) {
    const Ref<SceneObject> coin = Assets::LoadTemplate("Props/Coin");
    const Ref<SceneObject> loose = Pool().GetObject("Coin", coin);
    const Ref<SceneObject> kept = Pool().GetObject("Coin", coin);
    // Under the pool's own object this coin outlives the scene load, while the loose one goes with
    // its scene.
    kept->SetParent(Pool().Object());
    Pool().SetObject("Coin", loose);
    Pool().SetObject("Coin", kept);
    Pool().SetObject("Player_1", Pool().GetObject("Player_1", "Figure/"));
    Scenes::Load("Empty");
    RunFrames(2);

    ASSERT_FALSE(loose);
    // The dead coin was queued first, so the take has to skip it to reach the living one.
    EXPECT_EQ(Pool().GetObject("Coin", coin), kept);
    EXPECT_EQ(Factory::Instance().CreatePlayer_1Entity({4, 0, 0})->Tag(), "Player");
}

TEST_F(Pools, AFailedTypeStaysUnknown) {
    // Three ways to fail: a name that is not in the table, a name that leads nowhere, and a
    // template that is not in the built-in folder.
    Pool().AsyncGetObject("Ghost", "Ghost", keep);
    Pool().AsyncGetObject("Ghost", "Lost", keep);
    EXPECT_ANY_THROW(Pool().GetObject("Ghost", "Figure/"));
    RunFrames();
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(Logged("预制体是否已经在FPrefabShotp.txt配置:Ghost"));
    EXPECT_TRUE(Logged("实例化错误，对象不存在Prefab/Figure/Ghost"));
    EXPECT_THAT(TakeFaults(), ::testing::Contains(::testing::HasSubstr("找不到资源:Nowhere")));

    const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    Pool().SetObject("Ghost", stranger);
    // No request for Ghost succeeded, so the pool has no such type and destroys the object instead
    // of keeping it.
    EXPECT_TRUE(stranger->IsDoomed());
}

TEST_F(Pools, NothingIsLeftInPlayForATakerThatHasGone) {
    auto taker = std::make_unique<Tracked>();
    const Factory::Created unheard{taker.get(), [](Ref<SceneObject>) { FAIL(); }};
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    Pool().AsyncGetObject("Coin", "Coin", unheard);
    Factory::Instance().CreateMapPrefab("Coin", parent, unheard);
    // The taker goes while both requests are still running, so their objects arrive with nobody to
    // receive them.
    taker.reset();
    RunFrames();

    EXPECT_EQ(parent->ChildCount(), 0);
    // The coin from the pool's request is kept as an idle object, and the next request gets that
    // same one at once.
    const Ref<SceneObject> idle = Pool().Object()->Child(0);
    EXPECT_FALSE(idle->IsActive());
    Pool().AsyncGetObject("Coin", "Coin", keep);
    EXPECT_EQ(got, std::vector{idle});
}

TEST_F(Pools, TheFactoryKnowsATemplateByItsNameOrFileName) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetPosition({10, 0, 0});
    // With the template already loaded, the calls below answer at once and no frame is needed
    // before the check.
    ResMgr::LoadAsset<SceneObject>("Props/Coin");
    for (const char* path : {"Any/Folder/Coin.yaml", "Props/Bomb", "Any/Folder/Coin"}) {
        Factory::Instance().CreateMapPrefab(path, parent, keep);
    }
    ASSERT_EQ(parent->Children(), got);
    // Only two of the three paths lead to a template; the remaining one makes nothing and throws
    // nothing.
    ASSERT_EQ(got.size(), 2u);
    // The parent stands at x = 10, yet the coin reports the template's own position.
    EXPECT_EQ(got[0]->Position(), Vec3(1, 2, 3));

    // The template is not loaded yet, so the call returns nothing and the object comes later
    // through the callback.
    EXPECT_FALSE(Factory::Instance().CreatePrefab("Prefab/Figure/Player_1", true, keep));
    RunFrames(2);
    EXPECT_EQ(got.back()->Tag(), "Player");
    EXPECT_TRUE(got.back()->IsActive());
}

TEST_F(Pools, ABuiltInResourceOfAnotherClassArrivesAsNothing) {
    std::vector<bool> found;
    Factory::Instance().LoadAsync<Material>("Prefab/Figure/Player_1",
                                            [&](auto paint) { found.push_back(bool(paint)); });
    Factory::Instance().LoadAsync<SceneObject>("Paint", [&](auto object) { found.push_back(bool(object)); });
    Factory::Instance().LoadAsync<Material>("Paint", [&](auto paint) { found.push_back(bool(paint)); });
    RunFrames(2);
    // Each request is answered, in the order asked, even where the class does not fit.
    EXPECT_EQ(found, (std::vector{false, false, true}));
}

TEST_F(Pools, TheGoldVaultsChestsFollowItsWave) {
    const Ref<FubenInitManager> vault = SceneObject::Create("Vault")->AddComponent<FubenInitManager>();
    vault->fbBaoxiangInfo = MakeShared<FubenBaoxiangInfo>();
    vault->fbBaoxiangInfo->baoxiangPosInfos = {{{5, 0, 0}}, {{6, 0, 0}}};
    GlobalData::Instance().fubenType = FubenType::Jinbi;
    const Ref<SceneObject> factory = Factory::Instance().Object();

    // With 3 and 0.5 the chests are due at about 1.5 seconds: none stand at 1.4, and both stand at
    // 1.7, in the order of their positions.
    vault->StartTask(Factory::Instance().CreateEnemyDelay(3, 0.5f));
    RunSeconds(1.4f);
    EXPECT_EQ(factory->ChildCount(), 0);
    RunSeconds(0.3f);
    ASSERT_EQ(factory->ChildCount(), 2);
    EXPECT_EQ(factory->Child(0)->Position().x, 5);
    EXPECT_EQ(factory->Child(1)->Position().x, 6);
}

}  // namespace
}  // namespace game
