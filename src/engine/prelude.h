#pragma once

// The engine's everyday vocabulary. Its modules (widgets, physics, animation, ...) are included one header at a time.

#include "engine/assets/assets.h"
#include "engine/core/args.h"
#include "engine/core/delegate.h"
#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/static_state.h"
#include "engine/core/task.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
