#pragma once

namespace game {

/// From now on SIGINT and SIGTERM only ask the program to end, and interrupt a read that is waiting. A closed pipe or
/// a file-size limit becomes an error of the write that meets it.
void CatchSignals();
bool QuitSignalled();

}  // namespace game
