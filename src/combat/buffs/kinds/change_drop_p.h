#pragma once

#include "combat/buffs/buff_info.h"
#include "foundation/types/drop_type.h"

namespace game {

/// Raises the hero's odds of some drops.
class BuffInfo_ChangeDropP : public BuffInfo {
public:
    /// A drop whose weight the buff raises.
    struct Info {
        void Describe(Fields& fields);

        DropType dropType = DropType::Default;
        int odds = 0;  ///< Added to that drop's weight.
    };

    void Describe(Fields& fields) override;
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;

    std::vector<Info> list;
};

}  // namespace game
