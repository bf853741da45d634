#pragma once

#include "combat/buffs/buff_handle.h"
#include "combat/damage/damage_info.h"
#include "foundation/types/entity_prop_name.h"
#include "foundation/update/update_able.h"

namespace game {

class DebugPanel;

/// The buffs that an entity carries: it stacks, times, orders and saves them, and lets them act on each blow.
/// Disabling the component stops their timers.
class BuffAble : public Component, public ITimeScaleAble {
public:
    using Handle = BuffHandle;
    using BuffWithInfo = game::BuffWithInfo;
    using HandleSaveData = BuffSaveData;
    using HandleSaveDataList = BuffSaveDataList;

    /// Lists a carrier's buffs on the developer console.
    static void GUIBuffInfo(Ref<BuffAble> able, DebugPanel& style);

    void Describe(Fields& fields) override;

    /// One that is carried already restarts its time and gains a stack, if it has room. An unknown name throws.
    void AddBuff(const std::string& name, BuffWithInfo withInfo = {}, const std::string& tempJsonData = {});
    void AddBuff(Shared<BuffInfo> buff, BuffWithInfo withInfo = {});
    bool HasBuff(const std::string& name) const { return static_cast<bool>(GetHandle(name)); }
    Shared<Handle> GetHandle(const std::string& name) const;
    void RemoveBuff(const std::string& name, bool invokeOnRemove = true);
    /// Removes it when the current or next hook pass ends.
    void RemoveBuffLate(const std::string& name);
    void ClearAllBuff();

    // The hook passes of `DamageManager`. A buff that is added during a pass takes no part in it.
    void InvokeOnSendDamageBefore(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, DamageSendInfo& info);
    void InvokeOnSendDamageAfter(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, DamageSendInfo& info,
                                 DamageReceiveInfo& receiveInfo);
    void InvokeOnReceiveDamageInfo(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, DamageReceiveInfo& info);
    void InvokeOnAfterDamage(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, bool isMainBallistic);

    /// The stacks of each carried buff.
    OrderedMap<std::string, int> GetAllBuffNameCount() const;
    /// The name of each carried buff that passes the test, once for each stack.
    std::vector<std::string> GetAllBuffNameCountNoRepeat(const Delegate<bool(Shared<BuffInfo>)>& checkFun = {}) const;
    /// The sum of `value` over that attribute's entries in every carried `BuffInfo_ChangeProp`, whatever their
    /// calculation and stacks.
    float SumChangePropValues(EntityPropName prop) const;
    /// Highest priority first, then oldest first.
    const std::vector<Shared<Handle>>& __buffs() const { return m_buffs; }

    const HandleSaveDataList& GetSaveDataNameAndTempdata();
    /// Adds each buff anew, stack by stack, so a timed one runs its full time again.
    void LoadFromSaveData(const HandleSaveDataList& handleSaves);

    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override;

    std::vector<std::string> initBuffs;  ///< Added before the entity's first frame.

private:
    void Awake() override { Entity(); }
    void Start() override;
    void OnEnable() override { SetTimeScale(m_onDisableTimeScale); }
    void OnDisable() override;
    void OnDestroy() override;

    Ref<BaseEntity> Entity();
    void RepleatAdd(const Shared<Handle>& handle);
    void AddBuffToEntity(const Shared<BuffInfo>& buffInfo, BuffWithInfo withInfo, const std::string& tempJsonData);
    void SetBuffTimer(Handle& handle);
    void AddAndSortBuff(const Shared<Handle>& handle);
    void OnBuffAddSuccssful(const Shared<BuffInfo>& buffInfo, Handle& handle);
    void PlayAddEffect(const BuffInfo& buffInfo, Handle& handle);
    void ToRmove(Handle& handle, bool invokeOnRemove);
    void PlayRemoveEffect(const BuffInfo& buffInfo);
    void RemoveQueuedBuffs();
    void OnBaseInfoDataChange();

    template <class Kind, class Hook>
    void RunHooks(const char* failure, const Hook& hook);

    std::vector<Shared<Handle>> m_buffs;
    std::vector<std::string> m_tempToRemoveNames;
    Ref<BaseEntity> entity;
    float m_onDisableTimeScale = 1;
    OrderedMap<std::string, int> dicBuffAddCount;  ///< How often each buff was ever added or stacked here.
    float timeScale = 1;
    HandleSaveDataList m_handleSaveDataList;
};

}  // namespace game
