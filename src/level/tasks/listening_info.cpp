/*
 * Registers the listening asset and names its fields and those of the events it lists.
 */
#include "level/tasks/listening_info.h"

namespace game {

REGISTER_ASSET(ListeningInfo);

void Listening::Describe(Fields& fields) {
    fields("eventType", eventType);
    fields("uIDialogType", uIDialogType);
    fields("isShow", isShow);
}

void ListeningInfo::Describe(Fields& fields) {
    fields("TaskId", TaskId);
    fields("behaviors", behaviors);
}

}  // namespace game
