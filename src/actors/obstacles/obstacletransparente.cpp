/*
 * Looks for objects between the hero and the camera at a fixed interval while the component is
 * enabled. Each set of ray hits goes to FadeOnly, which fades the new ones and restores earlier
 * ones that this set lacks. hitObjs links the two steps: it keeps the original materials of what
 * is faded now.
 */
#include "actors/obstacles/obstacletransparente.h"

#include "actors/hero/level_facts.h"
#include "actors/hero/player_entity.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"
#include "level/loading/level_manager.h"

namespace game {

REGISTER_COMPONENT(Obstacletransparente);

namespace {

constexpr float kCheckInterval = 0.25f;
constexpr float kSightHeight = 2;
constexpr float kSightLength = 200;
constexpr int kChapterSeenFromCamera = 6;
constexpr const char* kWeaponTag = "Weapon";

}  // namespace

void Obstacletransparente::OnEnable() {
    // The action is built once and kept, so OnDisable unregisters the same object that was
    // registered here.
    if (!m_updateSpaceTimeAction) {
        const Action<> check{this, &Obstacletransparente::Check};
        m_updateSpaceTimeAction = MakeShared<UpdateSpaceTimeAction>(kCheckInterval, 0.f, check);
    }
    UpdateManager::RegistLogic(m_updateSpaceTimeAction);
}

void Obstacletransparente::Start() { _target = GameManager::Instance()->playerEntity->Object(); }

void Obstacletransparente::OnDisable() { UpdateManager::UnRegistLogic(m_updateSpaceTimeAction); }

void Obstacletransparente::Check() {
    // The target is null until Start has found the hero, and a check before that does nothing.
    if (!_target || level_facts::IsCutsceneTask()) return;
    const Vec3 eye = Object()->Position();
    const Vec3 hero = _target->Position() + kUp * kSightHeight;
    FadeOnly(Physics::RaycastAll({hero, eye - hero}, kSightLength));
    if (LevelManager::Instance().chapter == kChapterSeenFromCamera) {
        FadeOnly(Physics::RaycastAll({eye, Object()->Forward()}, Distance(eye, _target->Position())));
    }
}

void Obstacletransparente::FadeOnly(const std::vector<RaycastHit>& hits) {
    std::vector<Ref<SceneObject>> inTheWay;
    for (const RaycastHit& hit : hits) {
        if (hit.Object() == _target || hit.collider->Tag() == kWeaponTag) continue;
        inTheWay.push_back(hit.Object());
        Fade(hit.Object());
    }
    // An entry leaves the list when its object is gone or after its materials are restored; one
    // that is still hit stays. The renderer needs no test, since Fade records only objects that
    // have one.
    std::erase_if(hitObjs, [&](const MyRenderingMode& faded) {
        if (!faded.obj) return true;
        if (Contains(inTheWay, faded.obj)) return false;
        faded.obj->GetComponent<Renderer>()->SetSharedMaterials(faded.material);
        return true;
    });
}

void Obstacletransparente::Fade(Ref<SceneObject> object) {
    const Ref<Renderer> renderer = object->GetComponent<Renderer>();
    // An object that is already faded must not be recorded again, or the transparent material
    // would be saved as its original.
    if (!renderer || std::ranges::any_of(hitObjs, [&](const auto& faded) { return faded.obj == object; })) return;
    hitObjs.push_back({renderer->SharedMaterials(), object});
    // The texture has to be read before the swap, because afterwards the renderer holds the
    // transparent material.
    const Shared<Texture> texture = renderer->SharedMaterial()->GetTexture();
    renderer->SetSharedMaterial(transparencyMaterial);
    renderer->OwnMaterial()->SetTexture(texture);
}

}  // namespace game
