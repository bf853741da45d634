/*
 * Applies a numbered state through one public entry, `ReadFromRecord`, which notes the index and
 * leaves the work to the subclass. A group passes the same index on to its members, so a state
 * number must mean the same look in all of them.
 */
#include "ui/records/record_component.h"

#include "foundation/util/game_frame_tools.h"

namespace game {

REGISTER_COMPONENT(GroupRecord);
REGISTER_COMPONENT(ObjectActiveRecord);
AT_STARTUP(AddTemplateShorthand("records", "GroupRecord", "RecordList"));
AT_STARTUP(AddTemplateShorthand("activeIn", "ObjectActiveRecord", "ObjectActives"));

void RecordComponent::ReadFromRecord(int index) {
    CurrentIndex = index;
    OnReadFromRecord(index);
}

void GroupRecord::Describe(Fields& fields) {
    RecordComponent::Describe(fields);
    fields("RecordList", RecordList);
}

void GroupRecord::Record(int index) {
    for (const Ref<RecordComponent>& record : RecordList) record->Record(index);
}

void GroupRecord::OnReadFromRecord(int index) {
    // Goes through the public entry, so that each member's `CurrentIndex` follows too. Groups may
    // nest, but not contain themselves.
    for (const Ref<RecordComponent>& record : RecordList) record->ReadFromRecord(index);
}

void ObjectActiveRecord::Describe(Fields& fields) {
    RecordComponent::Describe(fields);
    fields("ObjectActives", ObjectActives);
}

void ObjectActiveRecord::Record(int index) { GameFrameTools::SetOrAdd(ObjectActives, index, Object()->IsActive()); }

}  // namespace game
