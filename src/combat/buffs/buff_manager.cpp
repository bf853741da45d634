/*
 * Fills the name table from the labelled assets and answers look-ups from it.
 */
#include "combat/buffs/buff_manager.h"

#include "foundation/assets/res_mgr.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"

namespace game {

namespace {

constexpr const char* kLabel = "BuffInfo";

}  // namespace

void BuffManager::LoadBuffInfo(Action<> complete) {
    // Emptied first, or the buffs of an earlier load would be taken for duplicates and keep their
    // places.
    m_cahceBuffInfos = {};
    for (const Shared<BuffInfo>& buff : ResMgr::LoadAssetLabel<BuffInfo>(kLabel)) Register(buff);
    complete();
}

void BuffManager::Register(Shared<BuffInfo> buff) {
    const std::string name = buff->AssetName();
    if (m_cahceBuffInfos.Contains(name)) return Log::Error("Buff名字重复:" + name);
    m_cahceBuffInfos[name] = std::move(buff);
}

Shared<BuffInfo> BuffManager::GetBuffInfo(const std::string& name) {
    // Logged first, so that the missing name is on record; the throw comes from `At` below.
    if (!m_cahceBuffInfos.Contains(name)) Log::Error("不存在buff配置" + name);
    return m_cahceBuffInfos.At(name);
}

std::string BuffManager::BuffGetNameGrade(int quality) { return Localised(text::BuffGrade(quality)); }

}  // namespace game
