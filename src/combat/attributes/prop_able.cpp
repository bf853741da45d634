/*
 * Stores base values and additions by attribute and sums them lazily. Writers change one of the
 * two stores and flag the attribute; Get sees the flag and has UpdateProps refresh the final
 * values before it answers. Code that changes a store without raising the flag would leave Get
 * with the old sum.
 */
#include "combat/attributes/prop_able.h"

#include "foundation/util/debug_panel.h"
#include "foundation/util/method_extend.h"

namespace game {

REGISTER_COMPONENT(PropAble);

namespace {

void Heading(DebugPanel& panel, const std::string& title) {
    panel.Label("");
    panel.Label(title);
}

void ListValues(DebugPanel& panel, const std::string& title, const PropAbleContent<float>& content) {
    Heading(panel, title);
    for (const auto& [name, value] : content) panel.Label(Format("-{0} : {1}", name, value));
}

}  // namespace

float PropAble::Get(EntityPropName name, float def) {
    // One stale attribute brings all the flagged ones up to date, while a read of a fresh
    // attribute leaves the others flagged.
    if (Contains(m_updateFalgs, name)) UpdateProps();
    return m_finalContent.Get(name, def);
}

void PropAble::Set(EntityPropName name, float val) {
    m_baseContent.Set(name, val);
    SetUpdateFlag(name);
}

void PropAble::SetAddition(EntityPropName target, const PropSource& from, float val) {
    Additions& additions = m_additions[target];
    const int index = FindIndex(additions, [&](const PropAddition& addition) { return addition.From.IsSame(from); });
    if (index >= 0) {
        additions.at(index).Value = val;
    } else {
        additions.push_back({from, val});
    }
    SetUpdateFlag(target);
}

void PropAble::RemoveAddition(EntityPropName target, const PropSource& from) {
    if (Additions* additions = m_additions.Find(target)) {
        std::erase_if(*additions, [&](const PropAddition& addition) { return addition.From.Equals(from); });
    }
    // Flagged even if nothing was removed. An attribute that was never written then gets a final
    // value of 0, and Get no longer falls back on def.
    SetUpdateFlag(target);
}

void PropAble::RemoveAllAddition(const PropSource& from) {
    const auto isFromSource = [&](const PropAddition& addition) { return addition.From.IsSame(from); };
    for (auto& [name, additions] : m_additions) {
        // Flags go into a list of their own, so raising one does not disturb this loop over the
        // additions.
        if (std::erase_if(additions, isFromSource) > 0) SetUpdateFlag(name);
    }
}

// However many writes come before the next read, the attribute is summed once.
void PropAble::SetUpdateFlag(EntityPropName name) { AddNoRepeat(m_updateFalgs, name); }

void PropAble::UpdateProps() {
    // The swap leaves an empty flag list behind, as the other was cleared after the last pass. A
    // base of 100 with additions of 20 and -5 then gives 115.
    m_tempUpdateFalgs.swap(m_updateFalgs);
    for (const EntityPropName name : m_tempUpdateFalgs) {
        float sum = GetBase(name);
        if (const Additions* additions = m_additions.Find(name)) {
            for (const PropAddition& addition : *additions) sum += addition.Value;
        }
        m_finalContent.Set(name, sum);
    }
    m_tempUpdateFalgs.clear();
}

void PropAble::GUIAble(Ref<PropAble> able, DebugPanel& style) {
    ListValues(style, "Base Content", able->BaseContent());

    Heading(style, "Additions");
    for (const auto& [name, additions] : able->AllAdditions()) {
        style.Label("-" + EnumName(name));
        for (const PropAddition& addition : additions) {
            style.Label(Format("--{0} : {1}", addition.From.Text(), addition.Value));
        }
    }

    // Read without Get, so stale values show as they are, next to their flags, until the button is
    // pressed.
    ListValues(style, "Final Content", able->FinalContent());

    Heading(style, "UpdateFlag");
    for (const EntityPropName name : able->UpdateFlags()) style.Label("-" + EnumName(name));
    if (style.Button("Update Prop")) able->__UdateProp();
}

}  // namespace game
