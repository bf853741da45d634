#pragma once

#include "combat/attributes/calculate_tools.h"
#include "combat/buffs/buff_handle.h"
#include "foundation/types/entity_prop_name.h"

namespace game {

/// One change that a buff makes to an attribute.
struct ChangePropInfo {
    void Describe(Fields& fields);

    EntityPropName prop = EntityPropName::None;
    Calculation calculation = Calculation::AddPercentage;
    EntityPropName relato = EntityPropName::None;  ///< Whose base value it is worked out from, if not `prop`'s.
    float value = 0;
};

/// Applies a buff's changes to its carrier as additions under the buff's name, and takes them back.
class BuffInfo_ChangePropTools {
public:
    /// A change as it was applied.
    struct TempChangePropInfo {
        EntityPropName prop;
        float value;
    };

    /// Base of the temp data of every kind that changes attributes.
    class TempData : public BuffTempData {
    public:
        Ref<BaseEntity> entity;
        Ref<BuffHandle> handle;
        std::vector<ChangePropInfo> propList;  ///< To apply.
        std::vector<TempChangePropInfo> list;  ///< Applied.
        Shared<BuffInfo> buff;
    };

    template <class Temp = TempData>
    static Shared<Temp> CreateTempDataToHandle(Ref<BaseEntity> entity, BuffHandle& handle) {
        Shared<Temp> data = handle.GetOrCreateTempData<Temp>();
        data->entity = entity;
        data->handle = &handle;
        data->buff = handle.info;
        return data;
    }

    static Shared<TempData> GetTempData(BuffHandle& handle) { return handle.GetOrCreateTempData<TempData>(); }

    /// Applies `propList` on top of what is applied already. A failure is logged.
    template <class Temp = TempData>
    static void AddPropAddition(Ref<BaseEntity> entity, BuffHandle& handle) {
        Guard(handle.name, [&] { Apply(entity, handle, *handle.GetOrCreateTempData<Temp>()); });
    }

    template <class Temp = TempData>
    static void RemovePropAddition(Ref<BaseEntity> entity, BuffHandle& handle) {
        AddBuffProperty(entity, handle);
        if (const Shared<Temp> data = handle.GetTempData<Temp>()) TakeBack(entity, handle, *data);
    }

    template <class Temp = TempData>
    static void RefreshAdditionData(Ref<BaseEntity> entity, BuffHandle& handle) {
        RemovePropAddition<Temp>(entity, handle);
        AddPropAddition<Temp>(entity, handle);
    }

    /// Heals, or deals true damage without a dealer.
    static void ChangeDymicHpProp(Ref<BaseEntity> entity, float addValue);
    /// Writes the percentages of health and attack of an untimed `BuffInfo_ChangeProp` into the base values, for good.
    static void AddBuffProperty(Ref<BaseEntity> entity, BuffHandle& handle);
    /// A line for each applied change.
    static std::string DescribeApplied(const BuffHandle& handle);

private:
    static void Apply(Ref<BaseEntity> entity, const BuffHandle& handle, TempData& data);
    static void TakeBack(Ref<BaseEntity> entity, const BuffHandle& handle, TempData& data);
};

}  // namespace game
