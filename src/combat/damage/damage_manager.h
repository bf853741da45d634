#pragma once

#include "combat/damage/damage_info.h"
#include "combat/queries/detection_range_tools.h"
#include "foundation/singletons/base_singlton.h"

namespace game {

class BaseInfo;

/// The one road by which damage reaches an entity. Buffs run inside a pass and may start further passes.
class DamageManager : public BaseSinglton<DamageManager> {
public:
    using Condition = DetectionRangeTools::Condition;
    using Tags = DetectionRangeTools::Tags;

    /// A sphere of damage is always tested at this height, whatever its centre.
    static constexpr float kSphereHeight = 4;

    /// A blow to everyone in a sphere.
    struct ShpereDamageInfo {
        void Describe(Fields& fields);

        Ref<BaseEntity> self{};  ///< The dealer.
        Vec3 center{};
        float range = 0;
        float atk = 0;
        DamageType type = DamageType::Unknow;
        DamageFromType fromType = DamageFromType::UnKnow;
        Tags ignoreTags{};
    };

    /// A blow to everyone in a box.
    struct BoxDamageInfo {
        void Describe(Fields& fields);
        Quat rotation() const { return Euler(angle); }

        float atkP = 0;          ///< The share of the dealer's attack that a skill writes into `info`.
        Ref<BaseEntity> self{};  ///< The dealer.
        Vec3 position{};
        Vec3 halfExtents{};
        Vec3 angle{};
        Tags tags{};
        Tags ignoreTags{};
        DamageSendInfo info{};
    };

    /// Deals a blow; `sender` may be absent. Only the main shot of a ranged attack, `isMainBallistic`, steals life.
    /// A failure is logged and gives an empty record.
    static DamageReceiveInfo TransmitDamage(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, DamageSendInfo info,
                                            bool isMainBallistic = false);

    static void DoSphereDamage(const ShpereDamageInfo& info);
    static void CreaeteDamageSphere(Vec3 center, float range, float atk, Ref<BaseEntity> self, const Tags& ignoreTags,
                                    const Condition& checkFun, DamageType type, DamageFromType fromType);
    static void DoBoxDamage(const BoxDamageInfo& info);
    static void CreaeteDamageBox(Vec3 position, Vec3 halfExtents, Quat rotation, Ref<BaseEntity> self,
                                 const DamageSendInfo& info, const Condition& checkConfition, const Tags& tags,
                                 const Tags& ignoreTags);

    // The steps of a pass

    static float GetCriticalValue(Ref<BaseInfo> senderInfo);
    static float GetDefaese(Ref<BaseInfo> senderInfo, Ref<BaseInfo> receiverInfo);
    static float GetAddDamageP(Ref<BaseInfo> senderInfo, Ref<BaseInfo> receiverInfo);
    static float GetAfterReduceDamage(Ref<BaseInfo> senderInfo, Ref<BaseInfo> receiverInfo, float damage);
    static void CalMissProp(Ref<BaseInfo> receiverInfo, DamageReceiveInfo& receiveInfo);
    static std::vector<std::string> CopyBuffWithNameList(const std::vector<std::string>& from) { return from; }
    static void SendBuffToReceiver(Ref<BaseEntity> sender, Ref<BaseEntity> receiver,
                                   const std::vector<std::string>& withBuffNames);
    static void Dohemophagia(Ref<BaseEntity> sender, Ref<BaseInfo> senderInfo);
    static void DoReturnAtk(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, Ref<BaseInfo> receiverInfo,
                            DamageType type, float damage);

private:
    static void HitEachOnce(Ref<BaseEntity> self, const DetectionRangeTools::Entities& victims, DamageSendInfo info);

    /// Who has been hit by the area passes under way. One that starts inside another shares the list.
    static inline DetectionRangeTools::Entities tempRecs;
    RESETS_STATIC_MEMBERS("DamageManager", [] { tempRecs.clear(); });
};

}  // namespace game
