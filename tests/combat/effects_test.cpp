/*
 * Follows effects from request to release: where they are placed, what they follow, when they end
 * and how their objects return for reuse. Most tests go through Play, which fills in the pooled
 * Glow effect and returns a handle, then run time forward and look at the handle and its fxObject.
 * A handle can outlive its use of the object, so several tests check that an old handle no longer
 * touches it. The last tests cover scene components and model effects that work without handles:
 * counters, markers, flashes and breakable props.
 */
#include "combat/effects/effect_controllers.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/flash_model.h"
#include "combat/effects/hitted_mat_effect.h"
#include "combat/effects/splintering_effect.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/game_config_assets.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

class Effects : public ArenaFixture {
protected:
    // Runs after the member initializers, so owner is already set. The quarter turn makes the
    // owner face +x, which tells placement that follows its rotation from placement that does not.
    Effects() {
        DefinePooled("Glow", "{particles: {loop: true, rate: 50}, components: {FXController: {}}}");
        owner->SetEulerAngles({0, 90, 0});
    }

    // The owner and the point (0, 0, -20) are fixed, so expected places can be worked out from the
    // request and target alone.
    Shared<FXHandle> Play(EffectPlayInfo request, Ref<SceneObject> target = nullptr) {
        if (request.Name.empty()) request.Name = "Glow";
        return EffectManager::PlayEffect(request, owner, target, {0, 0, -20}, true);
    }

    Ref<BaseEntity> entity = AddEnemy({10, 0, 0});
    Ref<SceneObject> owner = entity->Object();
};

TEST_F(Effects, ARequestIsPlacedRelativeToItsOwnerTargetOrPoint) {
    using enum RelativeType;
    const auto target = AddPlayer({0, 0, 20})->Object();
    target->SetEulerAngles({0, 180, 0});
    // The offset is one step forward. Self turns it with the owner, giving (11, 0, 0), while
    // SelfPosition only adds it, giving (10, 0, 1). As a rotation, the position kinds make the
    // effect look from where it stands towards that place: from (10, 0, 1) to the owner at (10, 0,
    // 0) is -kForward, and from (0, 0, -19) to the target at z 20 is kForward.
    const struct {
        RelativeType position, rotation;
        Vec3 place, forward;
    } cases[] = {
        {World, World, {0, 0, 1}, kForward},
        {Self, Self, {11, 0, 0}, kRight},
        {SelfPosition, SelfPosition, {10, 0, 1}, -kForward},
        {Target, Target, {0, 0, 19}, -kForward},
        {TargetPosition, TargetPosition, {0, 0, 21}, -kForward},
        {WorldRelativePosition, TargetPosition, {0, 0, -19}, kForward},
        {World, WorldRelativePosition, {0, 0, 1}, -kForward},
    };
    for (const auto& c : cases) {
        const auto handle = Play(
            {.PositionRelativeType = c.position, .RotationRelativeType = c.rotation, .Position = kForward}, target);
        EXPECT_TRUE(IsNear(handle->fxObject->Position(), c.place)) << EnumName(c.position);
        EXPECT_TRUE(IsNear(handle->fxObject->Forward(), c.forward)) << EnumName(c.rotation);
    }

    entity->traSkill1TipPos = {target};
    // Holder indices count from 1, so this is the first entry. The request's own position and
    // rotation are not applied: the effect sits at (0, 0, 20) facing -z, and the two add up to (0,
    // 0, 19).
    const auto held = Play({.Position = kUp, .Rotation = {0, 45, 0}, .iEffectHolderIndex = 1})->fxObject;
    EXPECT_EQ(held->Parent(), target);
    EXPECT_TRUE(IsNear(held->Position() + held->Forward(), {0, 0, 19}));
}

TEST_F(Effects, ABadRequestIsLoggedAndGivesNoHandle) {
    EXPECT_FALSE(Play({.Name = "Unlisted"}));
    EXPECT_TRUE(Logged("特效是否已加入FXShotp.txt:Unlisted"));
    // No holders have been assigned to the entity, so index 3 points at nothing.
    EXPECT_FALSE(Play({.iEffectHolderIndex = 3}));
    EXPECT_FALSE(Play({.Parent = ParentNodeType::FirePoints}));
    EXPECT_EQ(TakeFaults().size(), 3u);
    // A refused request must not stay behind in the list of handles.
    EXPECT_TRUE(EffectManager::AllHandles().empty());
}

TEST_F(Effects, AFollowerKeepsUpWithoutTurningAndHidesWithItsOwner) {
    // SelfPosition copies the owner's place plus the offset but not its turn, so the effect keeps
    // facing kForward while the owner faces +x.
    const auto object = Play({.Parent = ParentNodeType::SelfPosition, .Position = {0, 2, 0}})->fxObject;
    owner->SetPosition({30, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(IsNear(object->Position(), {30, 2, 0}));
    EXPECT_TRUE(IsNear(object->Forward(), kForward));
    for (const bool shown : {false, true}) {
        owner->SetActive(shown);
        RunFrames(2);
        EXPECT_EQ(object->IsActive(), shown);
    }
    owner->Destroy();
    RunFrames(3);
    // The object outlives its owner and is merely inactive.
    EXPECT_FALSE(object->IsActive());
}

TEST_F(Effects, AnEndedEffectsObjectIsReusedAsNew) {
    // A scaled parent and an added scale give the object a size that must be gone when it is
    // reused.
    owner->SetLocalScale(Vec3(3));
    const auto first =
        Play({.Duration = 1, .IsCanTimeScale = true, .Parent = ParentNodeType::Self, .ScaleAdd = Vec3(1)});
    const auto particles = first->fxObject->GetComponent<ParticleSystem>();
    int releases = 0;
    first->setting.OnRelease += [&] { ++releases; };
    // At half speed the duration of 1 takes 2 seconds, so the effect is still running at 1.9 and
    // over at 2.1.
    first->SetTimeScale(0.5f);
    RunSeconds(1.9f);
    EXPECT_FALSE(first->isComplete);
    EXPECT_EQ(particles->simulationSpeed, 0.5f);
    RunSeconds(0.2f);
    EXPECT_TRUE(first->isComplete);
    EXPECT_FALSE(particles->IsPlaying());

    const auto second = Play({});
    ASSERT_EQ(second->fxObject, first->fxObject);
    // The first handle is complete and shares its object with the second, so neither call may
    // reach the object. Completing again logs a message and does not fire OnRelease twice.
    first->SetTimeScale(0);
    first->Complete();
    // This request did not set IsCanTimeScale, so the speed stays at 1.
    second->SetTimeScale(0);
    EXPECT_TRUE(Logged("[EffectManager] complete completed fxhandle"));
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_EQ(particles->simulationSpeed, 1);
    EXPECT_TRUE(IsNear(second->fxObject->WorldScale(), Vec3(1)));
}

TEST_F(Effects, ALateTemplateServesOnlyThoseWhoStillWantIt) {
    const auto wanted = EffectManager::PlayEffect("Glow", {}, 0);
    const auto ended = EffectManager::PlayEffect("Glow", {}, 0);
    const auto orphaned = EffectManager::PlayEffect("Glow", {}, 0, {.Parent = owner});
    int created = 0;
    // Adds 1 only if the object exists by the time the callback runs.
    wanted->onCreateComplete([&] { created += bool(wanted->fxObject); });
    ended->Complete();
    // Destroyed at once, so the parent is gone before the template arrives.
    owner->DestroyNow();
    EXPECT_EQ(created, 0);
    RunFrames(2);
    // Registered after creation, the callback runs straight away, which brings the count to 2.
    wanted->onCreateComplete([&] { ++created; });
    EXPECT_EQ(created, 2);
    EXPECT_FALSE(ended->fxObject);
    EXPECT_FALSE(orphaned->fxObject);
    // A handle that never got an object can still be completed.
    orphaned->Complete();
}

TEST_F(Effects, AnEndAnimationPlaysOnlyWhereThereIsOne) {
    DefinePooled("Gate", R"(
animator: {entry: Start, states: {Start: {length: 1, loop: true}, End: {length: 1}}}
components: {PlayerAnimator: {}}
)");
    // Both requests ask for a second of ending. The gate has an End state and uses it, closing
    // after 2 seconds; the plain one has none and is complete after the first.
    const auto gate = Play({.Name = "Gate", .Duration = 1, .EndDuration = 1});
    const auto plain = Play({.Duration = 1, .EndDuration = 1});
    RunSeconds(1.5f);
    EXPECT_TRUE(plain->isComplete);
    EXPECT_EQ(gate->fxObject->GetComponent<Animator>()->CurrentState(), "End");
    RunSeconds(0.6f);
    EXPECT_FALSE(gate->fxObject->IsActive());
}

TEST_F(Effects, TheLevelsEndClearsAllButTheLastingOnes) {
    EffectManager::LoadFX({});
    for (const MyEventType end : {MyEventType::GameWin, MyEventType::GameLost}) {
        const auto first = Play({}), chained = Play({}), lasting = Play({.DontCompleteOnLevelClear = true});
        // Releasing first completes chained while the clearing is still under way. The clearing
        // must then pass over chained, or the message checked at the end would be logged.
        first->setting.OnRelease += {chained, &FXHandle::Complete};
        EventCenter::Broadcast(end);
        EXPECT_EQ(EffectManager::AllHandles(), std::vector{lasting});
        // Ended by hand so that the second round starts with no handles.
        lasting->Complete();
    }
    EXPECT_FALSE(Logged("complete completed"));
}

TEST_F(Effects, TheGamesOwnEffectsShowParticlesAndEnd) {
    entity->AddHp(5);
    entity->AddHp(5, AddHpFromType::Hemophagia);
    EffectManager::CreateShouJi({}, owner);
    Play(GameConfigAssets::Instance().getBuffEffectInfo);
    Play(GameConfigAssets::Instance().createEnemyEffectInfo);
    RunSeconds(0.1f);
    // Two heals, one hit effect and the two configured effects make five. The count is asserted so
    // that the loop cannot pass over a shorter list.
    ASSERT_EQ(EffectManager::AllHandles().size(), 5u);
    for (const auto& handle : EffectManager::AllHandles()) {
        EXPECT_GT(handle->fxCtrl->m_list.at(0)->ParticleCount(), 0) << handle->name;
    }
    // None of the five may loop for good, as nothing here completes them.
    RunSeconds(3);
    EXPECT_TRUE(EffectManager::AllHandles().empty());
}

TEST_F(Effects, ACountSetBeforeTheFirstFrameHolds) {
    const auto aura = Spawn(R"(
components: {EffectGoAciveCountController: {goList: ["@0", "@1", "@2"], startActiveCount: 3}}
children: [{name: "{i}", repeat: 3}]
)");
    // Set before any frame has run, so the starting count of 3 must not overwrite it when the
    // component starts.
    aura->GetComponent<EffectGoAciveCountController>()->SetActiveCount(2);
    RunFrames();
    EXPECT_TRUE(aura->At("1")->IsActive());
    EXPECT_FALSE(aura->At("2")->IsActive());
}

TEST_F(Effects, AMarkerFollowsItsEnemyUntilThatDies) {
    // Spawned inactive, so being in place after one frame also shows that SetFollowTarget sets it
    // going.
    const auto marker = Spawn("{active: false, components: {EffectObjectFollowBoss: {}}}");
    marker->GetComponent<EffectObjectFollowBoss>()->SetFollowTarget(entity, kUp);
    owner->SetPosition({5, 0, 5});
    RunFrames();
    EXPECT_TRUE(IsNear(marker->Position(), {5, 1, 5}));
    // Takes all of the enemy's health; its object is not destroyed by the test, so the death
    // itself has to hide the marker.
    Hit(nullptr, entity, 100);
    RunFrames();
    EXPECT_FALSE(marker->IsActive());
}

TEST_F(Effects, AHitFlashCoatsTheModelOnceWithItsOwnMaterial) {
    const auto model = Spawn("use: Kit/People/Person");
    const auto renderer = model->GetComponent<MeshRenderer>();
    const auto flash = MakeShared<HittedMatEffect>();
    flash->mat = Assets::Load<Material>("Kit/Materials/HitFlash");
    // The second start finds the coat already there and must reuse it, keeping two materials
    // instead of three.
    for (int hit = 0; hit < 2; ++hit) {
        flash->Start(model);
        RunSeconds(0.1f);
        ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
        EXPECT_EQ(renderer->SharedMaterials().back()->GetFloat("_AllPower"), 0.9f);
        // The power changes on mMat, the effect's own copy, so other users of the loaded material
        // are not affected.
        EXPECT_EQ(flash->mat->GetFloat("_AllPower"), 0);
        RunSeconds(0.15f);
        EXPECT_EQ(flash->mMat->GetFloat("_AllPower"), 0);
    }
    flash->RemoveEffect();
    EXPECT_EQ(renderer->SharedMaterials().size(), 1u);
}

TEST_F(Effects, AModelBlinksAndComesBackToItsColour) {
    const auto renderer = Spawn("parts: [{box: 1}]")->GetComponent<MeshRenderer>();
    FlashModel blink(renderer, kBlack, 0.2f, 0.55f);
    // FlashModel does not update itself, so each frame is followed by a call. The counts add up,
    // putting the checks at frames 11, 23, 31 and 35.
    const auto brightnessAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            blink.Update();
        }
        return renderer->SharedMaterial()->GetColor().r;
    };
    blink.OpenFlash();
    EXPECT_LT(brightnessAfter(11), 0.01f);
    EXPECT_GT(brightnessAfter(12), 0.99f);
    EXPECT_LT(brightnessAfter(8), 0.2f);
    // The blink was heading back to black at the previous check, so ending it has to restore the
    // colour in full and not leave it where it stopped.
    EXPECT_EQ(brightnessAfter(4), 1);
}

TEST_F(Effects, ASmashedStackFallsApartAndFadesAway) {
    const auto stack = Spawn("use: Prop/BreakableStack");
    const auto breakable = stack->GetComponent<SplinteringEffect>();
    // Named before the first frame runs, so the contact already sees the name that the log message
    // repeats.
    Spawn("{position: [0, 3, 1], components: {BoxCollider: {size: 3}, RigidBody: {isKinematic: true}}}")
        ->SetName("bangqiugun");
    RunSeconds(0.1f);
    EXPECT_TRUE(Logged("碰到武器：bangqiugun"));
    EXPECT_FALSE(breakable->isSplintering) << "no hero is attacking";

    int alarms = 0;
    EventCenter::Addlistener(MyEventType::OccurViolenceEvent, this, [&](Vec3) { ++alarms; });
    const Vec3 topAtRest = stack->At("Top")->Position();
    // Called directly, since touching the weapon is not enough without an attacking hero.
    breakable->Splintering();
    RunSeconds(1.5f);
    EXPECT_EQ(alarms, 1);
    EXPECT_FALSE(stack->GetComponent<RigidBody>());
    EXPECT_FALSE(IsNear(stack->At("Top")->Position(), topAtRest, 0.5f));
    EXPECT_LT(stack->At<MeshRenderer>("Top")->SharedMaterial()->GetColor().a, 0.6f);
    // The fade runs on the piece's own material and leaves the shared one opaque.
    EXPECT_EQ(breakable->material1->GetColor().a, 1);
    RunSeconds(1.2f);
    EXPECT_EQ(stack->ChildCount(), 0);
}

}  // namespace
}  // namespace game::testing
