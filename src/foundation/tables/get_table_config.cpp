/*
 * Registers the tooling settings asset and lists its two folder paths.
 */
#include "foundation/tables/get_table_config.h"

namespace game {

REGISTER_ASSET(GetTableConfig);

void GetTableConfig::Describe(Fields& fields) {
    fields("txtPath", txtPath);
    fields("csPath", csPath);
}

}  // namespace game
