#pragma once

namespace game::list_data {

/// Base of what one cell of a list shows.
struct UIContent {};

}  // namespace game::list_data
