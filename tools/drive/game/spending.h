#pragma once

#include <string>
#include <vector>

namespace game::drive {

/// Does what a player does between two runs, within the locks and at the game's prices: wears the best gear, breaks
/// down the rest, and buys slot levels, stars and talents. It keeps the diamonds and leaves the ability realm alone.
void SpendEverything();

/// A line for each worn item.
std::vector<std::string> DescribeGear();

}  // namespace game::drive
