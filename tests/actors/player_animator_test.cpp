/*
 * Checks that a high-level animation holds back ordinary requests until it is removed, and that a
 * composite passes a request on to its parts, reading the state after two frames because a request
 * needs them to show.
 */
#include "actors/animation/player_animator.h"
#include "engine/animation/animator.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

using Animations = ArenaFixture;

constexpr const char* kPerson = "{use: Kit/People/Person, components: {PlayerAnimator: {}}}";

TEST_F(Animations, AStunHoldsBackRequestsAndThenShowsTheLast) {
    const auto facade = Spawn(kPerson)->GetComponent<PlayerAnimator>();
    const auto shown = [&] {
        RunFrames(2);
        return facade->animator->CurrentState();
    };
    facade->SetHeightLevelAnimator(PlayAnimatorType::Vertigo);
    facade->SetAnimator(PlayAnimatorType::Walk);
    facade->SetAnimator(PlayAnimatorType::Run);
    EXPECT_EQ(shown(), "Vertigo");
    // Walk and Run were both asked for during the stun; the later one is shown and Walk is
    // dropped.
    facade->RemoveHeightLevelAnimatorType();
    EXPECT_EQ(shown(), "Run");

    facade->PlayAnimator(PlayAnimatorType::Death, false, true);
    EXPECT_EQ(shown(), "Death");
    // Death plays without leaving its own flag set, and it clears the flag of the earlier Run.
    EXPECT_FALSE(facade->animator->GetBool("Run") || facade->animator->GetBool("Death"));
}

TEST_F(Animations, ACompositeDrivesEveryPart) {
    const auto whole = SceneObject::Create("Whole")->AddComponent<PlayerAnimator0606>();
    for (int i = 0; i < 2; ++i) whole->animator.push_back(Spawn(kPerson)->GetComponent<PlayerAnimator>());
    whole->SetAnimator(PlayAnimatorType::Run);
    RunFrames(2);
    for (const auto& part : whole->animator) EXPECT_EQ(part->animator->CurrentState(), "Run");
}

}  // namespace
}  // namespace game::testing
