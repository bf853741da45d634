#pragma once

#include "engine/prelude.h"

/// Game code speaks the engine's vocabulary without a prefix. Every game header starts from this one.
namespace game {
using namespace engine;
}
