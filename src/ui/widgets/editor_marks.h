#pragma once

#include <string>

#include "foundation/prelude.h"

// Components that only mark an element for whoever edits the templates; nothing in play reads them.
namespace game {

/// Notes, for whoever edits the template, which style and text an element has.
class UIStyleComponent : public Component {
public:
    void Describe(Fields& fields) override;

    std::string m_styleID;
    std::string m_languageID;
};

/// A marker without behaviour.
class ShowLayer : public Component {};

}  // namespace game
