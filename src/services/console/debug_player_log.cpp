#include "services/console/debug_player_log.h"

namespace game {

void DebugPlayerLog::Init() { Object()->KeepAcrossScenes(); }

bool DebugPlayerLog::IsActive() { return Able && Instance().IsEnabled(); }

int DebugPlayerLog::SetNextLevel() const { return TryParseInt(m_setNextLevel).value_or(kNoForcedLevel); }

}  // namespace game
