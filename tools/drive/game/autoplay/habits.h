#pragma once

#include <string>
#include <vector>

namespace game::drive {

/// The windows that wait for an answer, back to front: all but the HUD and the passing notices.
std::vector<std::string> WaitingWindows();

/// What a sensible player taps to get past the host's sheet, the guide or a window; "" if there is nothing to tap.
/// One who `wantsToPlay` continues, revives and takes the merchant's offer; any other makes for the lobby.
std::string ChooseTap(bool wantsToPlay);

}  // namespace game::drive
