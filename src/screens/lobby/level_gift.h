#pragma once

#include <cstdint>

/// The timed gift that the lobby offers for progress. Its grades count from 1; 0 is no gift.
namespace game::level_gift {

/// That grade has been neither bought nor timed out.
bool HasNotEnded(int grade);
/// There is such a grade, and neither it nor the last grade has ended.
bool IsOnOffer(int grade);
/// Zero or less once its hours have run out.
std::int64_t SecondsLeft(int grade);

}  // namespace game::level_gift
