/*
 * Names the stored fields of the special room records, so that the asset can be filled from its
 * data.
 */
#include "level/data/special_room_info.h"

namespace game {

REGISTER_ASSET(SpecialRoomInfo);

void SpecialRoom::Describe(Fields& fields) {
    fields("specialType", specialType);
    fields("insertLevel", insertLevel);
}

void SpecialRoomInfo::Describe(Fields& fields) { fields("specialRooms", specialRooms); }

}  // namespace game
