#pragma once

namespace game {

class HostScreen;

/// Makes the desktop's stand-ins the engine's host. Nothing that they are told leaves the machine.
void InstallDesktopHost(HostScreen& screen, bool debugSwitch);

}  // namespace game
