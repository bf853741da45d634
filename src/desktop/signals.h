#pragma once

namespace game {

/// From now on SIGINT and SIGTERM only ask the program to end, and end its standard input. A closed pipe or
/// a file-size limit becomes an error of the write that meets it.
void CatchSignals();
bool QuitSignalled();

}  // namespace game
