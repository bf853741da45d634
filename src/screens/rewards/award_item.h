#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

class DropInfo;

/// A line that names one dropped item.
class AwardItem : public Component {
public:
    void LoadAwardItemInfo(const Shared<DropInfo>& drop);

private:
    void Awake() override;

    Ref<Text> _nameText;
    Ref<Text> _awardInfoText;
};

}  // namespace game
