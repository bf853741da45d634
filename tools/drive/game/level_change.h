#pragma once

namespace game::drive {

class Session;

/// For the short cuts that end a run. Fails while one of the host's cards holds the game, since no frame of it runs
/// then; and waits while the game goes from a won level to the next, which it does on its own: a run ended or begun in
/// that second would meet the next level's load half way.
void AwaitSteadyRun(Session& session);

}  // namespace game::drive
