/*
 * Turns a buff's list of attribute changes into amounts and puts them on its carrier. Applying
 * works out each amount from a base value and records it in the temp data; taking back walks that
 * record, not the settings. A change of health or maximum health also heals or harms at once, and
 * taking back has no step that reverses this.
 */
#include "combat/buffs/change_prop_tools.h"

#include "combat/buffs/kinds/change_prop.h"
#include "combat/damage/damage_manager.h"
#include "combat/entity/base_entity.h"
#include "combat/movement/ai_move_able.h"

namespace game {

namespace {

void PassOnMoveSpeed(BaseEntity& entity, EntityPropName changed) {
    // The mover holds a speed of its own, so it has to be handed the new value whenever this
    // attribute changes.
    if (changed == EntityPropName::MoveSpeed && entity.moveAble) entity.moveAble->Speed = entity.baseInfo->MoveSpeed();
}

void ApplyChange(Ref<BaseEntity> entity, const BuffInfo& buff, EntityPropName prop, float amount) {
    // A switch, not a sum: exactly 1 locks health, any other amount unlocks it, and no addition is
    // filed.
    if (prop == EntityPropName::LockHp) {
        entity->baseInfo->isLockHp = amount == 1;
        return;
    }
    if (!PropAble::IsDymicProp(prop)) {
        // Filed under the asset's name but removed by `handle.name`, so the two must be equal.
        entity->baseInfo->SetAddition(prop, buff.AssetName(), amount);
    } else if (buff.Duration != BuffInfo::kInstant) {
        Log::Error("BuffInfo_ChangeProp:动态属性必须是瞬时改变的！");
    }
    // Raising maximum health by 50 also heals 50, and lowering it by 50 also deals 50 damage.
    if (prop == EntityPropName::MaxHp || prop == EntityPropName::Hp) {
        BuffInfo_ChangePropTools::ChangeDymicHpProp(entity, amount);
    }
    PassOnMoveSpeed(*entity, prop);
}

}  // namespace

void ChangePropInfo::Describe(Fields& fields) {
    fields("prop", prop);
    fields("calculation", calculation);
    fields("relato", relato);
    fields("value", value);
}

void BuffInfo_ChangePropTools::Apply(Ref<BaseEntity> entity, const BuffHandle& handle, TempData& data) {
    data.list.clear();
    // A change of health can reach back into this very data.
    for (const ChangePropInfo& change : std::vector(data.propList)) {
        const float base =
            entity->baseInfo->GetBase(change.relato != EntityPropName::None ? change.relato : change.prop);
        const float amount = CalculateTools::Calculate(base, change.calculation, change.value, handle.repeatCount);
        ApplyChange(entity, *data.buff, change.prop, amount);
        // Recorded after it is applied, so a change that throws leaves no entry to take back.
        data.list.push_back({change.prop, amount});
    }
}

void BuffInfo_ChangePropTools::TakeBack(Ref<BaseEntity> entity, const BuffHandle& handle, TempData& data) {
    // The record is emptied before the walk, so a repeated or nested call finds nothing to undo.
    for (const TempChangePropInfo& applied : std::exchange(data.list, {})) {
        if (applied.prop == EntityPropName::LockHp) {
            // The reverse of what was applied: after a 1 health is unlocked, after a 0 it is
            // locked.
            entity->baseInfo->isLockHp = applied.value != 1;
        } else {
            entity->baseInfo->RemoveAddition(applied.prop, handle.name);
            PassOnMoveSpeed(*entity, applied.prop);
        }
    }
}

void BuffInfo_ChangePropTools::ChangeDymicHpProp(Ref<BaseEntity> entity, float addValue) {
    if (addValue > 0) return entity->AddHp(addValue, AddHpFromType::Default);
    // An `addValue` of -20 becomes a blow of 20.
    DamageSendInfo blow{.damage = -addValue, .type = DamageType::Buff, .fromType = DamageFromType::Buff};
    blow.SetTrueDamage(true);
    DamageManager::TransmitDamage(nullptr, entity, std::move(blow));
}

void BuffInfo_ChangePropTools::AddBuffProperty(Ref<BaseEntity> entity, BuffHandle& handle) {
    const auto buff = handle.info.As<BuffInfo_ChangeProp>();
    // Both `kInstant` (0) and `kPermanent` (-1) get past this test.
    if (!buff || buff->Duration > 0) return;  // A timed buff leaves nothing behind.

    BaseInfo& record = *entity->baseInfo;
    for (const ChangePropInfo& change : buff->PropList()) {
        if (change.calculation != Calculation::AddPercentage) continue;
        // With a `MaxHp` of 200 and a value of 0.1, `Hp` is set 20 higher.
        if (change.prop == EntityPropName::Hp && change.relato == EntityPropName::MaxHp) {
            record.SetHp(record.Hp() + record.MaxHp() * change.value);
        } else if (change.prop == EntityPropName::Atk) {
            record.SetAtk(record.Atk() + record.fBaseAtk * change.value);
        }
    }
}

std::string BuffInfo_ChangePropTools::DescribeApplied(const BuffHandle& handle) {
    const Shared<TempData> data = handle.GetTempData<TempData>();
    if (!data) return {};
    std::string lines;
    for (const auto& [prop, value] : data->list) {
        if (!lines.empty()) lines += "\n";
        // A negative number brings its own sign, so the plus is written for gains alone.
        lines += Format(value > 0 ? "{0} +{1}" : value < 0 ? "{0} {1}" : "{0}  {1}", prop, value);
    }
    return lines;
}

}  // namespace game
