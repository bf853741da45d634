/*
 * Writes a buff's per-carrier data as JSON and reads it back, so that it can go through the resume
 * snapshot.
 */
#include "combat/buffs/buff_handle.h"

#include "combat/buffs/buff_able.h"

namespace game {

std::string BuffHandle::GetTempDataJson() const { return tempData ? FieldList(*tempData).Write().Dump() : ""; }

void BuffHandle::RemoveLate() const { buffAble->RemoveBuffLate(name); }

void BuffHandle::AdoptTempData(Shared<BuffTempData> data) {
    // Read before the member is set, so if this throws, the handle stays without temp data.
    if (!tempDataJson.empty()) FieldList(*data).Read(Json::Parse(tempDataJson));
    tempData = std::move(data);
}

void BuffSaveData::Describe(Fields& fields) {
    fields("name", name);
    fields("tempDataJson", tempDataJson);
    fields("repeatCount", repeatCount);
}

void BuffSaveDataList::Describe(Fields& fields) { fields("m_saveDataList", m_saveDataList); }

}  // namespace game
