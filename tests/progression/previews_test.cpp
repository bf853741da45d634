/*
 * Checks the models shown outside and inside a level: the hero with its clothes, weapon and idle
 * animation, and the items turning in the preview slots. The fixture asks the preview manager for
 * the hero and keeps both its slot and the component that dresses it. Tests then change equipment,
 * broadcast preview events or ask for other models, run some frames, and compare the names of the
 * active children. The last tests cover the model tables, the meshes and the parsing of vectors.
 */
#include <set>

#include "actors/hero/body_fashion.h"
#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/tables/content_manager.h"
#include "level/loading/level_manager.h"
#include "progression/appearance/player_combine_model.h"
#include "progression/appearance/player_equip_model_show.h"
#include "progression/appearance/role_idle.h"
#include "progression/fashion/fashion_config.h"
#include "progression/previews/model_rot.h"
#include "progression/previews/model_show_manager.h"
#include "support/hero_fixture.h"

namespace game::testing {
namespace {

using Names = std::set<std::string>;

class PreviewTest : public HeroFixture {
protected:
    // The frames give the model time to load its parts before a test reads them.
    PreviewTest() {
        slot = ModelShowManager::Instance().ShowPlayModel();
        look = slot->modelObject->GetComponent<PlayerEquipModelShow>();
        RunFrames(3);
    }

    /// The names of the active children but the bones, without what all parts' names share.
    static Names Shown(Ref<SceneObject> parent) {
        // A set, because the order in which parts are attached doesn't matter. Inactive children
        // are skipped, so a part that is merely hidden doesn't count as worn.
        Names names;
        for (const Ref<SceneObject>& child : parent->Children()) {
            if (!child->IsActiveSelf() || child->Name() == "Body") continue;
            names.insert(Replace(Replace(child->Name(), "Tuvrin_JS_", ""), "(Clone)", ""));
        }
        return names;
    }

    Names Parts() const { return Shown(look->playerCombineModel->objSkeleton); }
    std::string Idle() const { return look->GetComponent<RoleIdle>()->animator->CurrentState(); }

    Shared<ModelShowManager::ModelShow> slot;
    Ref<PlayerEquipModelShow> look;
};

TEST_F(PreviewTest, TheHeroWearsWhatIsEquippedHereAndInALevel) {
    EXPECT_EQ(Parts(), (Names{"1_YiFu", "1_Tou", "1_KuZi", "1_XieZi"}));
    // The model number is the equipped one plus 1: garment 5 shows 6_YiFu and shoe 2 shows
    // 3_XieZi. A garment also brings its own head, while the pants nobody equipped stay at 1.
    Wear("Garment", 5);
    Wear("Shoe", 2);
    Wear("Boomerang", 4);
    RunFrames(3);
    const Names geared{"6_YiFu", "6_Tou", "1_KuZi", "3_XieZi"};
    EXPECT_EQ(Parts(), geared);
    EXPECT_EQ(Shown(look->WeaponBase), Names{"Boomerang_4"});
    EXPECT_EQ(Idle(), "Default_WQ1_Stand");

    WearBody(body_fashion::kClown);
    // One fashion model takes the place of all four parts, and taking it off must bring back the
    // equipped ones, not the defaults. The idle changes with the fashion too.
    EXPECT_EQ(Parts(), Names{"Fashion_4"});
    EXPECT_EQ(Idle(), "XiaoChou_WQ1_Stand");
    WearBody(0);
    EXPECT_EQ(Parts(), geared);

    StartLevel();
    // The hero in the level is a separate object, so its clothes and weapon are checked again
    // there.
    EXPECT_EQ(Shown(hero->playerObj->At("Tuvrin_JS")), geared);
    EXPECT_EQ(Shown(hero->weaponTrf), Names{"Boomerang_4"});
}

TEST_F(PreviewTest, AFashionCanBeLookedAtWithoutWearingIt) {
    const Names worn = Parts();
    EventCenter::Broadcast(MyEventType::FashionWearPreview,
                           ContentManager::Instance().DicFashionConfig.ValueOr(body_fashion::kVampire));
    EXPECT_EQ(Parts(), Names{"Fashion_1"});
    // The effect hangs on the look object itself and not among the body parts, so it needs its own
    // check both here and after the reset.
    EXPECT_TRUE(Shown(look->Object()).contains("FX_shizhuang_xixuegui_bf"));

    EventCenter::Broadcast(MyEventType::FashionWearPreviewReset);
    EXPECT_EQ(Parts(), worn);
    EXPECT_FALSE(Shown(look->Object()).contains("FX_shizhuang_xixuegui_bf"));
}

TEST_F(PreviewTest, OnlyTheLastWeaponAskedForIsAttached) {
    // The three requests come without a frame between them, and the first and last name are equal,
    // so a late answer to the first request would look right by name. The second round starts with
    // a weapon already attached.
    for (const auto& requests : {std::array{"Gun_1", "Gun_2", "Gun_1"}, std::array{"Gun_3", "Gun_4", "Gun_3"}}) {
        for (const char* name : requests) look->SetWeaponModel(name);
        RunFrames(3);
        // `Shown` ignores inactive children; the child count also catches a leftover weapon that
        // is only hidden.
        EXPECT_EQ(look->WeaponBase->ChildCount(), 1);
        EXPECT_EQ(Shown(look->WeaponBase), Names{requests.back()});
    }
}

TEST_F(PreviewTest, TheHeroFlourishesAndGoesBackToItsIdle) {
    // The flourish must not start within 5.5 s, must start within the 9 s after that, and must be
    // over 2.5 s after it is seen.
    EXPECT_FALSE(RunUntil([&] { return Idle() == "IsShow"; }, 5.5f));
    EXPECT_TRUE(RunUntil([&] { return Idle() == "IsShow"; }, 9));
    RunSeconds(2.5f);
    EXPECT_EQ(Idle(), "Default_WQ3_Stand");
}

TEST_F(PreviewTest, ItemsTurnInTheirSlotsAndGiveWayToTheHero) {
    ModelShowManager& previews = ModelShowManager::Instance();
    // The flag picks the slot, and the two slots stand 100 apart on x so that their models don't
    // overlap. Showing an item hides the hero.
    const auto second = previews.ChangeModel("Gun_3", true);
    const auto first = previews.ChangeModel("Ring_2", false);
    EXPECT_FALSE(slot->isShow);
    EXPECT_EQ(second->modelObject->LocalPosition().x - first->modelObject->LocalPosition().x, 100);

    const Ref<SceneObject> ring = first->modelObject;
    const Quat atFirst = ring->Rotation();
    RunSeconds(2);
    // 30 degrees in 2 s, which is 15 degrees a second.
    EXPECT_NEAR(Angle(atFirst, ring->Rotation()), 30, 0.5f);
    // A name without a model leaves the slot as it was.
    previews.ChangeModel("Nothing", false);
    EXPECT_EQ(first->modelObject, ring);

    // The hero returns when both item slots are empty and no fashion is on show. Here the second
    // item still holds it back, then `fishionShow` does. Removing the second item again once that
    // is null brings the hero back, so `Remove` must accept a slot it has already emptied.
    previews.Remove(first);
    EXPECT_FALSE(slot->isShow);
    LevelManager::Instance().fishionShow = MakeShared<FashionConfig>();
    previews.Remove(second);
    EXPECT_FALSE(slot->isShow);
    LevelManager::Instance().fishionShow = nullptr;
    previews.Remove(second);
    EXPECT_TRUE(slot->modelObject->IsActive());
}

TEST_F(PreviewTest, ADragTurnsTheHeroAndItSwingsBack) {
    const auto turner = SceneObject::Create("Screen")->AddComponent<ModelRot>();
    turner->transformModel = slot->modelObject;
    // Each event gets a frame of its own, so the turner sees the pointer at every position.
    const auto point = [&](PointerInput::Kind kind, float x) {
        Input::Post({.kind = kind, .position = {x, 0}});
        RunFrames();
    };
    point(PointerInput::Kind::Down, 300);
    turner->PointDownOnRawImagePlayer();
    point(PointerInput::Kind::Move, 100);
    // Dragging 200 to the left adds 50 degrees to the resting 180, a quarter of a degree per unit.
    // After the release it is back at 180 within 0.3 s.
    EXPECT_NEAR(slot->modelObject->EulerAngles().y, 230, 0.1f);
    point(PointerInput::Kind::Up, 100);
    RunSeconds(0.3f);
    EXPECT_NEAR(slot->modelObject->EulerAngles().y, 180, 0.1f);
}

TEST_F(PreviewTest, EveryRowAndEveryPartHasItsModel) {
    const ContentManager& tables = ContentManager::Instance();
    for (const auto* table : {&tables.dicModelShowConf, &tables.dicWeaponModelConf, &tables.dicGameWeaponModelConf}) {
        for (const auto& [name, row] : *table) EXPECT_TRUE(Assets::Exists(row->modelInfo.modelAssetPath)) << name;
    }
    using Part = PlayerCombineModel::EMComponent;
    for (int tier = 0; tier <= 10; ++tier) {
        for (const Part part : {Part::Grament, Part::Pants, Part::Shoe})
            look->playerCombineModel->UpdateModel(part, tier);
        // Takes the fashions through 0 to 4 while the other parts go through tiers 0 to 10.
        look->playerCombineModel->UpdateModel(Part::Fashion, tier % 5);
    }
    for (const auto& mesh : look->Object()->GetComponentsInChildren<MeshRenderer>(Among::All)) {
        EXPECT_TRUE(mesh->GetMesh()) << mesh->Object()->Name();
    }
}

TEST(ModelShowConfTest, AVectorThatDoesNotParseIsZero) {
    // Spaces, exponents and a surplus fourth number are accepted. One bad or absent component
    // makes the whole vector zero, so "1,x,3" doesn't become (1, 0, 3).
    EXPECT_EQ(ModelShowConf::ParseVector(" 1.5,-2, 3e1,9"), Vec3(1.5f, -2, 30));
    for (const char* text : {"", "1,2", "1,x,3"}) EXPECT_EQ(ModelShowConf::ParseVector(text), Vec3(0)) << text;
}

}  // namespace
}  // namespace game::testing
