#include "actors/hero/player_entity.h"

#include "combat/weapons/remote_attack.h"

namespace game {

// UNBUILT: the hero is a plain fighter so far.

REGISTER_COMPONENT(PlayerEntity);

void PlayerEntity::Describe(Fields& fields) { BaseEntity::Describe(fields); }
void PlayerEntity::ReceiveDamage(const DamageReceiveInfo& info) { BaseEntity::ReceiveDamage(info); }
void PlayerEntity::AddHp(float addHp, AddHpFromType fromType) { BaseEntity::AddHp(addHp, fromType); }
void PlayerEntity::Awake() {
    BaseEntity::Awake();
    playerInfo = GetComponent<PlayerInfo>();
}
void PlayerEntity::Init() {}
void PlayerEntity::HideObject(bool) {}
void PlayerEntity::OnDragEnd() {}
void PlayerEntity::OnEnable() {}
void PlayerEntity::BearControl(bool locks, const std::string&, Action<>) { isLock = locks; }
Ref<RemoteAttack> PlayerEntity::remoteAttack() const { return attackAble.As<RemoteAttack>(); }
void PlayerEntity::Start() {}
void PlayerEntity::Update() {}
void PlayerEntity::OnDisable() {}
void PlayerEntity::OnDestroy() {}

}  // namespace game
