#pragma once

#include "actors/hero/player_info.h"
#include "combat/entity/base_entity.h"
#include "foundation/types/equip_to_player_info.h"

namespace engine {
class Joystick;
class Material;
class NavMeshAgent;
class NavMeshObstacle;
class RigidBody;
}  // namespace engine

namespace game {

class CarDataProcessing;
class EffectObjectFollowBoss;
class EquipInfos;
class EquipUseInfo;
class IAttackAble;
class MoveCmt;
class PlayerAttack;
class RemoteAttack;
struct ModelInfo;

/// The hero. One serves every level of a chapter: it sets itself up in its first frame, and `Init` joins it to each
/// further level.
class PlayerEntity : public BaseEntity, public IBaseEntity {
public:
    /// The hero's template.
    static constexpr const char* kAddress = "Models/PlayerModels/Player";
    // What a control lock can play, besides dizziness
    static constexpr const char* kCrouchDown = "CrouchDown";
    static constexpr const char* kCrouchUp = "CrouchUp";

    void Describe(Fields& fields) override;
    Ref<BaseEntity> baseEntity() override { return this; }

    using BaseEntity::Init;
    /// Takes the level's joystick and shows the name bar.
    void Init();
    /// Reloads the attributes from the account. Without `equipData` the health is also taken from the run's record.
    void InitData(Shared<EquipInfos> equipData);
    /// Installs the controller that goes with the worn weapon.
    void LoadAnimator();
    void InitFigureInfo(Ref<FigureInfoItem> info);
    /// Switches the hero and its name bar.
    void HideObject(bool show);
    void StartRoleMode(bool isStart);
    /// Lets the car roll to a halt.
    void CarrierOver(Action<> action);

    // Steering
    void OnDragBegain();
    void OnMove(Vec2 vector);
    void OnDragEnd();
    /// Walks, or drives in a car chase.
    void ChangeToMoveState();
    /// Takes control away, or gives it back. `act` runs when the crouch clip that `function` names has ended.
    void BearControl(bool isLock, const std::string& function = {}, Action<> act = {});
    bool IsLock() const { return isLock; }

    // Attacking
    /// Picks the nearest living enemy in sight, marks it and widens the camera's view. Nothing if there is none.
    Ref<BaseEntity> DetectionAttack();
    void ShowTargetEffect(const std::string& key);
    void ChangeWeapon(Ref<SceneObject> weapon, const ModelInfo& modelInfo);
    /// Gives it a `RemoteAttack` for `weaponObject`. Returns false if it has one already.
    bool ArmWithRemoteAttack();
    /// The worn weapon's passive buff, then `AddRunBuffs`.
    void AddBuff();
    /// Restores a resumed run's buffs, and offers the battle pass's buff in a chapter's first level.
    void AddRunBuffs();
    /// The melee swing with that number, from 0.
    void PlayEffect(int index, float time, Action<> action = {});
    void OnDoDameage(Ref<BaseEntity> /*target*/, const DamageReceiveInfo& /*info*/) {}
    Ref<PlayerAttack> playerAttack() const;
    Ref<RemoteAttack> remoteAttack() const;
    WeaponType weaponType() const { return ToPlayerInfo.weaponType; }

    // Health
    void ReceiveDamage(const DamageReceiveInfo& info) override;
    void AddHp(float addHp, AddHpFromType fromType = AddHpFromType::Default) override;
    /// A fashion is keeping all damage off.
    bool IsWuDi() const { return bSiShenAtk || bXiXueGuiDeffState; }

    // Hooks of the level that ask nothing of the hero
    void DataRemove() {}
    void UseAddSpeed() {}
    void UseLockMP() {}
    void TimeStart(bool /*isStart*/) {}

    Ref<SceneObject> playerObj;  ///< The visible model.
    Ref<SceneObject> weaponTrf;
    Ref<Joystick> joystick;
    Ref<PlayerAnimator> playerAnimator;
    Ref<PlayerInfo> playerInfo;
    Ref<MoveCmt> moveCmt;
    Ref<IAttackAble> attackAble;
    Ref<NavMeshAgent> navMeshAgent;
    Ref<NavMeshObstacle> meshObstacle;  ///< On while it stands.
    bool isDeath = false;
    bool isMove = true;  ///< It may move.
    Ref<CharacterController> characterController;
    Ref<RigidBody> _rigidbody;
    Shared<EquipUseInfo> weaponDatas;
    Ref<SceneObject> weaponObject;
    EquipToPlayerInfo ToPlayerInfo;
    Ref<CarDataProcessing> carDataProcessing;  ///< Only while it is a car.
    bool isLock = false;
    Shared<Material> hitBlood;
    Event<> CloseEffect;  ///< Ends the melee swing early.
    float Y = 0;          ///< Its yaw when the joystick was taken.
    bool isDrag = false;  ///< The joystick is held.
    bool bSiShenAtk = false;
    Ref<SceneObject> objXiXueGuiEff;
    bool bXiXueGuiDeffState = false;
    float fXiXueGuiDeffCountdown = 2;  ///< Seconds since the last dodge ended.
    float fXiXueGuiDeffCountdownMax = 1;
    Ref<BaseEntity> bossEntity;  ///< Its target.
    Ref<EffectObjectFollowBoss> downEffectObjectFollowBoss;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ReadWornWeapon();
    void RestoreRunHealth();
    void RestoreRunBuffs();
    void RegisterStates();
    void RequestOpener();
    void HookJoystick();
    void RequestNameBar();
    void OnCompleteLevelTaskCB();
    Task WatchGuideArrow();

    void OnTargetEffectLoaded(Ref<SceneObject> marker);
    void TryToDodge();
    void EndDodge();
    void PlayerDeath();
    void PlayerResurgence();

    bool _onDownEffectObjectFollowBossLoadComplete = true;
    bool hasRestoredBuffs = false;
};

}  // namespace game
