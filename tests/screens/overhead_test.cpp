/*
 * Checks what hangs over things in a battle: floating texts for blows, the hero's bar, a prop's
 * name and a task marker's label. Blows are handed straight to FlowInfoManager with no fight
 * behind them, so a test decides each field that affects the text. The text objects are pooled and
 * stay under the canvas, so their total tells how many were ever needed at once. Positions follow
 * their owners over frames, hence the short waits before each reading.
 */
#include "engine/render/camera.h"
#include "engine/widgets/flat_transform.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/pools/object_pool.h"
#include "level/tasks/guide_effect_entity.h"
#include "screens/battle/bars/figure_info_item.h"
#include "screens/battle/bars/object_info_item.h"
#include "screens/battle/floating_text/attack_info_entity.h"
#include "screens/battle/floating_text/flow_info_manager.h"
#include "screens/battle_fixture.h"

namespace game::testing {
namespace {

class OverheadTest : public BattleFixture {
protected:
    OverheadTest() { Enter(); }

    static std::vector<Ref<Text>> FloatingTexts() {
        std::vector<Ref<Text>> texts;
        for (const auto& entity : GameManager::Instance()->canvas->GetComponentsInChildren<AttackInfoEntity>()) {
            texts.push_back(entity->Object()->At<Text>("Text"));
        }
        return texts;
    }

    // Puts the node's rectangle into screen space, so that boxes under different parents can be
    // compared.
    static Rect BoxOf(SceneObject& node) {
        return FlatTransform::ToScreen(node).BoxAround(RectTransform::Of(node)->LocalRect());
    }

    /// The texts that the blow brings up, each with its colour.
    Texts TextsOf(const DamageReceiveInfo& blow) {
        FlowInfoManager::Instance().FlowDamageInfo(blow);
        Do("wait 0.1");
        Texts shown;
        for (const Ref<Text>& text : FloatingTexts()) {
            // A pooled text that has run out is still found under the canvas, but with zero alpha.
            if (text->GetColor().a > 0) shown.push_back(text->GetText() + " " + text->GetColor().ToHex());
        }
        // Lets these texts finish, so that the next blow finds them free and does not read them as
        // its own.
        Do("wait 0.7");
        // The order in the hierarchy depends on reuse, so the texts are sorted before they are
        // compared.
        std::ranges::sort(shown);
        return shown;
    }
};

TEST_F(OverheadTest, ABlowsTextTellsWhatBecameOfIt) {
    const Ref<BaseEntity> hero = Hero();
    const Ref<BaseEntity> enemy = AddEnemy("Punk", 80);
    EXPECT_EQ(TextsOf({.damage = 1234.4f, .selfEntity = enemy}), Texts{"1234 #FFFFFF"});
    EXPECT_EQ(TextsOf({.damage = 2500000, .selfEntity = enemy, .criticalDamage = 1}), Texts{"2.5M #FFEB04"});
    // The shield's share and the damage come as two separate texts, both red because an enemy
    // dealt the blow.
    EXPECT_EQ(TextsOf({.damage = 50, .fromEntity = enemy, .selfEntity = hero, .hieldDef = 20}),
              (Texts{"-20 #FF0000", "-50 #FF0000"}));
    // A dodge wins over the shield: the 20 is not shown at all.
    EXPECT_EQ(TextsOf({.selfEntity = hero, .hieldDef = 20, .missDef = 9}), Texts{"miss #FFFFFF"});
    // Negative damage is healing, and a fraction such as 0.3 still shows as a whole +1.
    EXPECT_EQ(TextsOf({.damage = -0.3f, .selfEntity = hero}), Texts{"+1 #00FF00"});

    Hero()->bSiShenAtk = true;
    EXPECT_EQ(TextsOf({.damage = 50, .fromEntity = enemy, .selfEntity = hero}), Texts{"-miss #FF0000"});
    enemy->baseInfo->isLockHp = true;
    EXPECT_EQ(TextsOf({.damage = 5, .selfEntity = enemy}), Texts{});
    // No blow above needed more than two texts at once, so two objects served them all.
    EXPECT_EQ(Count(FloatingTexts()), 2) << "the texts are reused";
}

TEST_F(OverheadTest, ATextWhoseFighterHasGoneReturnsToThePool) {
    // This entity has no attributes behind it, so its text has nothing to follow and must still go
    // back to the pool.
    FlowInfoManager::Instance().FlowAddHp(SceneObject::Create("No attributes")->AddComponent<BaseEntity>(), 5);
    Do("wait 0.2");
    ASSERT_EQ(Count(FloatingTexts()), 1);
    EXPECT_EQ(TextsOf({.damage = 7, .selfEntity = Hero()}), Texts{"7 #FFFFFF"});
    // Still one object, so the blow on the hero took over the one that was released.
    EXPECT_EQ(Count(FloatingTexts()), 1);
}

TEST_F(OverheadTest, TheHerosBarFollowsItAndShowsItsHealth) {
    Hero()->baseInfo->SetHp(123);
    Hero()->Object()->SetPosition({4, 0, 12});
    Do("wait 0.1");
    const Vec3 head = Hero()->Object()->Position() + kUp * Hero()->baseInfo->figureInfoYOffset;
    // The bar's local position counts from the screen point (360, 779), so that is subtracted from
    // the projected head.
    const Vec2 expected = Vec2(Camera::Main()->WorldToScreenPoint(head)) - Vec2(360, 779);
    EXPECT_LT(Distance(Vec2(Hero()->figureInfo->Object()->LocalPosition()), expected), 1);
    EXPECT_TRUE(Shows("123"));

    // With a maximum of zero there is no share to work out, yet the update must leave the number
    // readable.
    Hero()->baseInfo->SetMaxHp(0);
    Hero()->figureInfo->UpdateShowInfo();
    EXPECT_TRUE(Shows("123"));
}

TEST_F(OverheadTest, APropsNameShowsWithinThirtyUnits) {
    const Ref<BaseInfo> crate = SceneObject::Create("Crate")->AddComponent<BaseInfo>();
    crate->name = "Crate";
    Ref<SceneObject> label;
    // The object arrives through a callback, so label may be empty until the waits in the loop
    // have run.
    ObjectPool::Instance().AsyncGetObject("ObjectInfo", "ObjectInfo", [&](Ref<SceneObject> object) {
        label = object;
        const Ref<ObjectInfoItem> bar = object->GetComponent<ObjectInfoItem>();
        bar->baseInfo = crate;
        bar->Show(1.f);
    });
    // The first two distances lie just either side of the limit of 30, and the third shows that a
    // hidden name comes back.
    for (const auto& [distance, shown] : {std::pair(29.9f, true), {30.1f, false}, {10.f, true}}) {
        crate->Object()->SetPosition(Hero()->Object()->Position() + kRight * distance);
        Do("wait 0.1");
        EXPECT_EQ(Shows("Crate"), shown) << distance;
    }
    // Drawn before the hero's bar, which it would cover when the hero walks over it.
    EXPECT_EQ(label->Parent(), Hero()->figureInfo->Object()->Parent());
    // Lower siblings are drawn first, and indexes compare only under one parent, which the line
    // above makes sure of.
    EXPECT_LT(label->SiblingIndex(), Hero()->figureInfo->Object()->SiblingIndex());
}

TEST_F(OverheadTest, AMarkersLabelAndBarStayClearOfTheHeroWhoStandsInIt) {
    const auto original = ResMgr::LoadAsset<SceneObject>("Effect/prefabs/tasks/FX_task_marker");
    const Ref<GuideEffectEntity> marker = Instantiate(original)->GetComponent<GuideEffectEntity>();
    const Vec3 middle = Hero()->Object()->Position() + kRight * 10.f;
    marker->Object()->SetPosition(middle);
    marker->Init(1);
    // The hero stands in the middle and then five units off on each of four sides, since the
    // overlap depends on where its bar falls on screen.
    for (const Vec3& step : {Vec3(0), kRight * 5.f, -kRight * 5.f, kForward * 5.f, -kForward * 5.f}) {
        Hero()->Object()->SetPosition(middle + step);
        Do("wait 0.1");
        const Ref<SceneObject> bar = marker->figureInfo->Object();
        const Ref<SceneObject> heros = Hero()->figureInfo->Object();
        for (const char* part : {"NameText", "Hp"}) {
            for (const char* herosPart : {"HpText", "Hp"}) {
                // Boxes that merely touch have no shared area and pass. Each of the two parts is
                // tested against both of the hero's, four pairs for every position.
                EXPECT_FALSE(HasArea(Intersection(BoxOf(*bar->At(part)), BoxOf(*heros->At(herosPart)))))
                    << part << " and " << herosPart << " with the hero at " << step.x << ", " << step.z;
            }
        }
    }
}

}  // namespace
}  // namespace game::testing
