/*
 * Pins the results of small shared helpers: number and time text, stick angles, string splitting,
 * scattering, entity and child lookup, material slots, button listeners, vibration and delays. The
 * first two tests call plain functions without a scene; the rest run on the engine fixture for its
 * scene objects, log, frames and clock. Each test builds its own objects and sets the global state
 * it depends on, such as the time scale or the scripted random numbers, before the call under
 * test.
 */
#include "foundation/util/tools.h"

#include "actors/enemies/base_boss_entity.h"
#include "combat/entity/base_info.h"
#include "engine/platform/device.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/own_content_fixture.h"
#include "foundation/tables/content_manager.h"
#include "foundation/util/game_frame_tools.h"
#include "foundation/util/method_extend.h"
#include "playerdata/save/save_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using Utilities = engine::testing::EngineFixture;

TEST(Tools, WritesAmountsAndCountdowns) {
    // The unit is chosen before rounding, so 999999 becomes 999.999K and then 1000K, not 1M. Ties
    // at one decimal go to the even digit: 1.25 gives 1.2 and 1.75 gives 1.8. A tiny negative must
    // not leave a minus sign on the zero.
    const std::pair<double, const char*> amounts[] = {
        {0, "0"},         {999, "999"},      {1000, "1K"},      {1500, "1.5K"},  {1250, "1.2K"}, {1750, "1.8K"},
        {-2500, "-2.5K"}, {999999, "1000K"}, {2345678, "2.3M"}, {4.2e9, "4.2B"}, {1e12, "1T"},   {-0.01, "0"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(Tools::ValueChange(amount), text);
    // With the third argument true, thousands are written out in full and a million is still
    // shortened.
    EXPECT_EQ(Tools::ValueChange(999999, 1, true), "999999");
    EXPECT_EQ(Tools::ValueChange(1e6, 1, true), "1M");

    // Minutes are not carried into hours, so 6000 seconds read as 100 minutes.
    const std::pair<int, const char*> times[] = {{0, "00:00"}, {599, "09:59"}, {600, "10:00"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(Tools::UpdateTime(seconds), text);
}

TEST(Tools, MapsAngles) {
    // Each entry holds stick x, stick y and the expected angle. Half a tilt on y still gives the
    // exact diagonal, 225 or 315, so the angle does not follow the true slope. A centred stick
    // gives 90.
    const Vec3 sticks[] = {{0, 0, 90}, {0, -1, 270}, {-1, 0, 0}, {1, 0, 180}, {1, -0.5f, 225}, {-1, -0.5f, 315}};
    for (const Vec3& stick : sticks) EXPECT_EQ(Tools::CalculaAngle(stick.x, stick.y), stick.z);
    EXPECT_EQ(GameFrameTools::LimitRotation({-360, 720, -30}), Vec3(360, 0, 330));
}

TEST_F(Utilities, SplitsAndReplacesText) {
    EXPECT_THAT(Tools::SplitByPattern("a;b||", "[;|]"), ElementsAre("a", "b", "", ""));
    // A part with too few numbers becomes a zero vector and a log line, and the parts before it
    // are kept. A part that is not a number throws instead, as the "1,x,3" case shows.
    EXPECT_THAT(Tools::SplitAndSubstituteString("1,2,3|4,5", "\\|"), ElementsAre(Vec3(1, 2, 3), Vec3(0)));
    EXPECT_TRUE(Logged("字符长度：2字符串拆分为Vector3失败，字符串不可转换到Vector3:4,5"));
    EXPECT_ANY_THROW(Tools::SplitString("1,x,3"));
    // One pass would turn four slashes into two, so replacing goes on until no match is left. That
    // could never end when the replacement contains the searched text, which is why the next case
    // must throw.
    EXPECT_EQ(ReplaceAll("a////b", "//", "/"), "a/b");
    EXPECT_ANY_THROW(ReplaceAll("a", "a", "aa"));
}

TEST_F(Utilities, ScattersAwayFromTakenPlacesButGivesUp) {
    Random::Script({0, 0, 0, 0, 1, 1, 0, 0});
    // The result keeps the centre's height of 5 and lies 3 off on x and 1 off on z, both within
    // the range 1 to 3.
    EXPECT_EQ(Tools::GetNotRepeatRange({{11, 5, 2}}, {10, 5, 0}, 1, {1, 3}), Vec3(7, 5, 1));
    // No offset of at most 3 can be 100 away, so the search has to stop and return a place anyway.
    // The farthest corner is about 4.24 from the centre, hence the bound of 5.
    EXPECT_LT(Length(Tools::GetNotRepeatRange({Vec3(0)}, Vec3(0), 100, {1, 3})), 5);
}

TEST_F(Utilities, FindsEntities) {
    const auto place = [](float x) {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->SetActive(false);
        object->SetPosition({x, 0, 0});
        return object;
    };
    const Ref<BaseEntity> dead = place(1)->AddComponent<BaseBossEntity>();
    dead->baseInfo = dead->Object()->AddComponent<BaseInfo>();
    // Zero health rules this entity out although it stands nearest, at distance 1.
    dead->baseInfo->SetHp(0);
    const Ref<BaseEntity> first = place(5)->AddComponent<BaseEntity>();
    const Ref<BaseEntity> tied = place(-5)->AddComponent<BaseEntity>();
    // Null entries are skipped, and of two entities at distance 5 the earlier in the list wins.
    EXPECT_EQ(Tools::GetBaseEntityDis(place(0), {dead, nullptr, first, tied}, 6), first);
    // The range is exclusive: an entity at exactly 5 is not found with a range of 5.
    EXPECT_FALSE(Tools::GetBaseEntityDis(place(0), {dead, first}, 5));

    first->Object()->SetParent(dead->Object());
    const Ref<SceneObject> hand = SceneObject::Create("Hand", first->Object());
    EXPECT_EQ(Tools::FindEntityComp<BaseEntity>(hand), first);
    // The lookup climbs from the hand and stops at the nearest entity, so the boss one level
    // higher is not returned.
    EXPECT_FALSE(Tools::FindEntityComp<BaseBossEntity>(hand));
    EXPECT_ERROR(Tools::FindEntityComp<BaseEntity>(place(0)), "目标Thing中没有目标实体组件BaseEntity");
}

TEST_F(Utilities, AChildSearchTakesNearerLevelsFirst) {
    const Ref<SceneObject> root = Spawn(R"(
children:
  - {name: Arm, children: [{name: Gun, components: {MeshRenderer: {}}}]}
  - {name: Gun, active: false}
  - {name: Hat, components: {MeshRenderer: {}}}
)");
    EXPECT_EQ(GetChildObjectByName(root, "Gun"), root->At("Gun"));
    // The nearer Gun has no renderer, so the component search passes over it and goes one level
    // deeper.
    EXPECT_EQ(GetChildComponentByName<Renderer>(root, "Gun"), root->At<Renderer>("Arm/Gun"));
    std::vector<Ref<Renderer>> all;
    GetAllChildComponentByName(root, all);
    EXPECT_THAT(all, ElementsAre(root->At<Renderer>("Hat"), root->At<Renderer>("Arm/Gun")));
}

TEST_F(Utilities, ExtraMaterialsGoByName) {
    const auto named = [](const char* name) {
        const Shared<Material> material = MakeShared<Material>();
        material->SetAssetName(name);
        return material;
    };
    const Ref<SceneObject> wall = Spawn(
        "children: [{name: FX_kongqiqiang, children: [{name: qiangti1, children: [{name: qiangti, "
        "components: {MeshRenderer: {}}}]}]}]");
    const Ref<Renderer> renderer = wall->GetComponentInChildren<Renderer>();
    const Shared<Material> flow = named("Flow");
    // The second Flow and the null add no slot, because a material whose name is already present
    // is not added again.
    for (const Shared<Material>& material : {flow, named("Flow"), Shared<Material>(), named("Ice")}) {
        AddSharedMaterial(renderer, material);
    }
    // This is a different object from the one added; the matching name is enough to remove it.
    RemoveSharedMaterial(renderer, named("Ice"));
    ASSERT_EQ(renderer->SharedMaterials().size(), 2u);

    Tools::SetAirWall(wall, 4);
    EXPECT_EQ(renderer->SharedMaterials()[1]->GetTextureScale("_Flow"), Vec2(12, 1));
    // The wall's scale goes to a copy, so other users of the shared material are not stretched.
    EXPECT_EQ(flow->GetTextureScale("_Flow"), Vec2(1));
}

TEST_F(Utilities, AButtonKeepsOnlyItsLastListener) {
    SaveDataManager::Load();
    ContentManager::Instance().LoadBaseConfig();
    const Ref<Button> button = SceneObject::Create("Button")->AddComponent<Button>();
    SetListener(button, [] { FAIL(); });
    // A handler that rewires its own button is still followed by its sound.
    SetListener(button, [&] { SetListener(button, nullptr, 0); });
    button->Press();
    button->Press();
    // The first press plays the sound; the second finds a null handler with sound 0 and adds none.
    EXPECT_EQ(AudioManager::Instance().PlayingSounds().size(), 1u);
}

TEST_F(Utilities, VibrationFollowsItsSetting) {
    SaveDataManager::Load();
    Tools::DeathVibrate();
    GameSettingsMangaer::Instance().SettingData()->SetIsVibrate(false);
    Tools::ExplodeVibrate();
    // With the setting off, the second call leaves the pattern of the first in place.
    EXPECT_EQ(Device::LastVibration(), HapticPattern::HeavyImpact);
}

TEST_F(Utilities, ADelayRunsInRealTime) {
    bool ran = false;
    // A scale of zero stops game time, so the delay can only end by the real clock.
    Time::SetScale(0);
    Tools::Delay([&] { ran = true; }, 0.5f);
    RunSeconds(0.4f);
    EXPECT_FALSE(ran);
    RunSeconds(0.2f);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace game
