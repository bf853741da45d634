#pragma once

#include <string>

namespace engine {

/// The calls that led here on this thread, one on each line, the innermost first.
std::string StackTrace();

}  // namespace engine
