#pragma once

#include <string>

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

/// Keeps a text widget filled with the text of a key. In a template, `textKey: 1006` on a node adds one.
class TextContent : public Component {
public:
    void Describe(Fields& fields) override;

    int id = 0;
    std::string add;       ///< Goes in the place of {0}, or else after the text.
    bool isLanId = false;  ///< Whether `add` is itself a key.
    Ref<Text> _text;       ///< The one on this object unless set.

private:
    void Start() override;
    void OnDestroy() override;
    void Fill();
};

}  // namespace game
