#pragma once

#include "foundation/prelude.h"

namespace game {

/// Settings for table tooling. The running game does not read them.
class GetTableConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string txtPath;  ///< The folder of the table texts.
    std::string csPath;   ///< The folder of generated row code.
};

}  // namespace game
