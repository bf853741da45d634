#pragma once

#include "combat/buffs/buff_handle.h"
#include "combat/damage/damage_info.h"
#include "foundation/types/effect_play_info.h"

namespace game {

/// The categories that a carrier can be immune to.
NAMED_ENUM(BuffType, UnSet, ChangeProp, Vertigo, Lethal, Frozen);

/// Base of every kind of buff. A buff is one asset, shared by all its carriers, whose name is the buff's id; what
/// belongs to one carrier is in the handle.
class BuffInfo : public Asset {
public:
    // The values of `Duration` that are no time
    static constexpr float kInstant = 0;
    static constexpr float kPermanent = -1;

    void Describe(Fields& fields) override;

    virtual game::BuffType BuffType() const { return buffType; }
    /// Whether it goes into the resume snapshot.
    virtual bool IsNeedSave() const { return true; }
    /// Whether its temp data does too.
    virtual bool IsNeedSaveData() const { return false; }
    virtual void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) = 0;
    /// Throws, unless the kind can be stacked.
    virtual void OnRepeatAdd(Ref<BaseEntity> entity, BuffHandle& handle);
    virtual void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) = 0;
    /// Its state, for the developer console.
    virtual std::string GetRunningInfo(BuffHandle& /*handle*/) const { return {}; }
    /// Its description in the player's language.
    virtual std::string GetDisplayInfo(Shared<BuffHandle> handle = nullptr, const Args& pars = {}) const;
    /// Throws, unless the kind can follow new base attributes.
    virtual void OnDataRefresh(Ref<BaseEntity> entity, BuffHandle& handle);

    /// Its name in the player's language, with the word for its grade.
    std::string GradedName() const;
    std::string IconAddress() const { return "UIAssets/BuffPanel/" + IconName + ".png"; }
    /// Whether that many stacks leave no room for another.
    bool IsFull(int stacks) const { return MaxRepeatCount != 0 && stacks >= MaxRepeatCount; }

    std::string displayName;  ///< A text key; {0} stands for the grade.
    std::string displayInfo;  ///< A text key.
    float Duration = kInstant;
    int PriorityLevel = 0;  ///< The higher acts first.
    int Quality = 3;
    std::string TypeName;  ///< An offer holds one buff of a type at most.
    std::string IconName;
    int MaxRepeatCount = 0;       ///< 0 is no limit, and skips `OnAdd`.
    bool CanDataRefresh = false;  ///< It is applied anew when the carrier's base attributes are reloaded.
    bool isPlayDefaultAddEffect = false;
    bool displayToPlayer = false;  ///< The hero's gaining it is announced, and it is listed.
    EffectPlayInfo OnAddEffect;
    EffectPlayInfo OnRemoveEffect;            ///< Needs a `Duration`.
    std::vector<EffectPlayInfo> EffectInfos;  ///< Those that the kind plays itself.

protected:
    static void FlowText(Ref<BaseEntity> entity, const std::string& text);
    /// Ends an effect that may have ended already, and forgets it.
    static void EndEffect(Shared<FXHandle>& effect);

    /// Shows its name over the entity.
    void FlowActivation(Ref<BaseEntity> entity) const { FlowText(entity, GradedName()); }
    /// Plays the first of `EffectInfos`, unless `effect` holds a play already.
    void KeepEffectOn(Ref<BaseEntity> entity, Shared<FXHandle>& effect) const;
    /// Whether `EffectInfos` has an effect with a name there.
    bool HasEffect(int index) const;

private:
    game::BuffType buffType = game::BuffType::UnSet;
};

/// Base of the buffs that act on each blow that their carrier deals, before and after its damage is worked out.
class BuffInfo_OnDamageSend : public BuffInfo {
public:
    void OnAdd(Ref<BaseEntity>, BuffHandle&) override {}
    void OnRemove(Ref<BaseEntity>, BuffHandle&) override {}

    virtual void OnSendDamageBefore(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver,
                                    DamageSendInfo& info) = 0;
    /// `interval` counts the buffs of this kind that came before it in the pass.
    virtual void OnSendDamageAfter(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver,
                                   DamageSendInfo& info, DamageReceiveInfo& receiveInfo, int interval) = 0;
};

/// Base of the buffs that act once their carrier's blow has landed.
class BuffInfo_OnAfterDamage : public BuffInfo {
public:
    void OnAdd(Ref<BaseEntity>, BuffHandle&) override {}
    void OnRemove(Ref<BaseEntity>, BuffHandle&) override {}

    virtual void OnAfterDamage(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> target,
                               bool isMainBallistic) = 0;
};

/// Base of the buffs that act on a hit before their carrier takes it.
class BuffInfo_OnDamageReceive : public BuffInfo {
public:
    void OnAdd(Ref<BaseEntity>, BuffHandle&) override {}
    void OnRemove(Ref<BaseEntity>, BuffHandle&) override {}

    /// `sender` may be absent.
    virtual void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                                 DamageReceiveInfo& info) = 0;

protected:
    static void Evade(DamageReceiveInfo& info);
};

/// Whether a blow's type, or its source, is the one that a buff wants. The unknown one stands for any.
template <class Kind>
bool Admits(Kind wanted, Kind actual) {
    return wanted == Kind{} || wanted == actual;
}

}  // namespace game
