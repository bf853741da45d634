#pragma once

#include "combat/attributes/prop_addition.h"

namespace game {

class DebugPanel;

/// Keeps each attribute as a base value plus additions, and works out their sum when a changed one is read.
class PropAble : public Component {
public:
    using Additions = std::vector<PropAddition>;

    /// `Hp` and `Mp` are current amounts: buffs change them at once, never through additions.
    static bool IsDymicProp(EntityPropName name) { return name == EntityPropName::Hp || name == EntityPropName::Mp; }
    /// Lists the whole store on the developer console.
    static void GUIAble(Ref<PropAble> able, DebugPanel& style);

    /// Marks the store as ready. Later calls change nothing.
    void Init() { isInit = true; }

    /// The final value; `def` only until the attribute is first written or flagged.
    float Get(EntityPropName name, float def = 0);
    float GetBase(EntityPropName name, float def = 0) const { return m_baseContent.Get(name, def); }
    void Set(EntityPropName name, float val);

    /// Replaces the addition of that very source, or else appends one.
    void SetAddition(EntityPropName target, const PropSource& from, float val);
    /// Removes those of every source with that text.
    void RemoveAddition(EntityPropName target, const PropSource& from);
    /// Removes those of that very source, from every attribute.
    void RemoveAllAddition(const PropSource& from);

    void SetUpdateFlag(EntityPropName name);
    void UpdateProps();
    void __UdateProp() { UpdateProps(); }

    const PropAbleContent<float>& BaseContent() const { return m_baseContent; }
    const PropAbleContent<Additions>& AllAdditions() const { return m_additions; }
    const PropAbleContent<float>& FinalContent() const { return m_finalContent; }
    const std::vector<EntityPropName>& UpdateFlags() const { return m_updateFalgs; }

    bool isInit = false;

protected:
    void Awake() override { Init(); }

private:
    PropAbleContent<float> m_baseContent;
    PropAbleContent<Additions> m_additions;
    PropAbleContent<float> m_finalContent;
    std::vector<EntityPropName> m_updateFalgs;      ///< The attributes whose final value is stale.
    std::vector<EntityPropName> m_tempUpdateFalgs;  ///< Those that are being worked out.
};

}  // namespace game
