#pragma once

#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/buffs/buff_manager.h"
#include "combat/damage/damage_manager.h"
#include "combat/weapons/remote_attack.h"
#include "combat/weapons/remote_attack_base.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "support/arena_fixture.h"

namespace game::testing {

/// An actor of that class with nothing of its own life cycle. Death clears its buffs, as an enemy's does.
template <class Actor>
class Puppet : public Actor {
public:
    void ReceiveDamage(const DamageReceiveInfo& info) override { BaseEntity::ReceiveDamage(info); }
    void AddHp(float addHp, AddHpFromType fromType) override { BaseEntity::AddHp(addHp, fromType); }
    void OnDeath(const DamageReceiveInfo&) override { this->buffAble->ClearAllBuff(); }

private:
    void Awake() override { BaseEntity::Awake(); }
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
};

/// An armed hero with 100 attack and 100 health, and an enemy with 1000 health in front of it.
class BuffFixture : public ArenaFixture {
protected:
    using Names = std::vector<std::string>;

    BuffFixture() {
        hero = AddHero();
        enemy = AddFoe({0, 0, 10});
    }

    Ref<PlayerEntity> AddHero() {
        const Ref<PlayerEntity> made = AddFighter<Puppet<PlayerEntity>, PlayerInfo>(tag::kPlayer);
        made->playerInfo = made->GetComponent<PlayerInfo>();
        for (const auto prop : {EntityPropName::Atk, EntityPropName::MaxHp}) made->baseInfo->Set(prop, 100);
        made->baseInfo->fBaseAtk = 100;
        const auto weapon = made->Object()->AddComponent<RemoteAttack>();
        weapon->remoteAttackBase = MakeShared<RemoteAttackBase>(WeaponType::AK, made, "", 0);
        made->attackAble = weapon;
        return made;
    }

    Ref<BaseBossEntity> AddFoe(Vec3 position, const std::string& overrides = {}) {
        const Ref<BaseBossEntity> made = AddFighter<Puppet<BaseBossEntity>>(tag::kBoss, position, overrides);
        made->baseInfo->SetMaxHp(1000);
        made->baseInfo->SetHp(1000);
        return made;
    }

    /// Registers a buff that stays and cannot be stacked, unless `fields` says otherwise.
    static void Define(const std::string& name, const std::string& kind, const std::string& fields = {}) {
        Assets::Define("Test/Kinds/" + name, "{class: BuffInfo_" + kind + ", Duration: -1, MaxRepeatCount: 1}");
        Assets::Define("Test/Buffs/" + name, "{use: Test/Kinds/" + name + ", " + fields + "}");
        BuffManager::Register(Assets::Load<BuffInfo>("Test/Buffs/" + name));
    }

    /// Defines a buff and adds it.
    static void Give(Ref<BaseEntity> carrier, const std::string& name, const std::string& kind,
                     const std::string& fields = {}) {
        Define(name, kind, fields);
        carrier->buffAble->AddBuff(name);
    }

    static Names Carried(Ref<BaseEntity> carrier) { return carrier->buffAble->GetAllBuffNameCountNoRepeat(); }
    static float Hp(Ref<BaseEntity> entity) { return entity->baseInfo->Hp(); }
    static bool IsIgnored(const std::string& name) {
        return Contains(GameChapterManager::Instance().IgnoreBuffs, name);
    }

    /// Makes this the hero of a level, which hears `GamePause`.
    void EnterLevel() { SceneObject::Create("Level")->AddComponent<GameManager>()->playerEntity = hero; }
    static void Pause(bool paused) { EventCenter::Broadcast(MyEventType::GamePause, paused); }

    Ref<PlayerEntity> hero;
    Ref<BaseBossEntity> enemy;
};

}  // namespace game::testing
