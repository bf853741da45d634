/*
 * Breaks an object apart when the bat touches it during the hero's normal attack. Splintering
 * gives each piece a body of its own, asks for the drop and removes the whole's body and box; half
 * a second later StopSplintering fades the pieces over two more seconds and destroys them.
 */
#include "combat/effects/splintering_effect.h"

#include "actors/hero/player_entity.h"
#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/state_type.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/method_extend.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/drop_prop.h"

namespace game {

REGISTER_COMPONENT(SplinteringEffect);

namespace {

constexpr const char* kBatName = "bangqiugun";
constexpr float kPieceMass = 20;
constexpr float kTimeBeforeFade = 0.5f;
constexpr float kFadeTime = 2;

bool HeroIsAttacking() {
    const Ref<GameManager> level = GameManager::Instance();
    return level && level->playerEntity && level->playerEntity->FsmStateType() == StateType::NormalAttackState;
}

}  // namespace

void SplinteringEffect::Describe(Fields& fields) {
    fields("splinteringObject", splinteringObject);
    fields("material1", material1);
}

void SplinteringEffect::Start() {
    // Without a level config _dropProp stays empty, and the object breaks without leaving a drop.
    if (const auto level = LevelDataManager::Instance().levelConfig) {
        _dropProp = MakeShared<DropProp>(Object(), level->propDropInfo);
    }
}

void SplinteringEffect::OnCollisionEnter(const Collision& collision) {
    if (collision.Object()->Name() != kBatName) return;
    Log::Info(std::string("碰到武器：") + kBatName);
    // The bat may also brush the object outside an attack, which must not break it. Nothing here
    // clears the flag, so later touches don't break it a second time.
    if (!isSplintering && HeroIsAttacking()) Splintering();
}

void SplinteringEffect::Splintering() {
    EventCenter::Broadcast(MyEventType::OccurViolenceEvent, Object()->Position());
    isSplintering = true;
    for (const Ref<Collider>& piece : splinteringObject) piece->Object()->AddComponent<RigidBody>()->mass = kPieceMass;
    if (_dropProp) _dropProp->GetDropProp(0);
    RemoveComponent<RigidBody>(Object());
    RemoveComponent<BoxCollider>(Object());
    MyTimeManager::AddTimeTask(kTimeBeforeFade, {this, &SplinteringEffect::StopSplintering});
}

void SplinteringEffect::StopSplintering() {
    for (const Ref<Collider>& piece : splinteringObject) {
        // A piece may have been destroyed during the wait.
        if (!piece) continue;
        const auto renderer = piece->GetComponent<Renderer>();
        // Comes before OwnMaterial, so that the copy that fades is one of material1 and not of the
        // piece's earlier material.
        renderer->SetSharedMaterial(material1);
        // Each piece fades a copy, or the next object to break would begin invisible.
        Tweens::Fade(renderer->OwnMaterial(), 0, kFadeTime).OnComplete({piece->Object(), &SceneObject::Destroy});
    }
}

}  // namespace game
