#pragma once

#include "foundation/prelude.h"
#include "foundation/types/entity_prop_name.h"

namespace game {

/// What made an addition. Each source made from a text is a new one; only its copies are the same source.
/// So passing a name stacks additions, while passing one constant source replaces them.
class PropSource {
public:
    PropSource(std::string text) : text(MakeShared<std::string>(std::move(text))) {}
    PropSource(const char* text) : PropSource(std::string(text)) {}

    const std::string& Text() const { return *text; }
    bool IsSame(const PropSource& other) const { return text == other.text; }
    bool Equals(const PropSource& other) const { return Text() == other.Text(); }

private:
    Shared<std::string> text;
};

/// An amount on top of an attribute's base value.
struct PropAddition {
    PropSource From;
    float Value = 0;
};

/// One value for each attribute that has been written, in the order of first writing.
template <class T>
class PropAbleContent {
public:
    T Get(EntityPropName key, T def) const { return m_content.ValueOr(key, std::move(def)); }
    void Set(EntityPropName key, T val) { m_content[key] = std::move(val); }
    void Remove(EntityPropName key) { m_content.Remove(key); }

    /// The value or null. For use within one call; never store it.
    T* Find(EntityPropName key) { return m_content.Find(key); }
    /// Makes the entry if there is none.
    T& operator[](EntityPropName key) { return m_content[key]; }

    auto begin() { return m_content.begin(); }
    auto end() { return m_content.end(); }
    auto begin() const { return m_content.begin(); }
    auto end() const { return m_content.end(); }

private:
    OrderedMap<EntityPropName, T> m_content;
};

}  // namespace game
