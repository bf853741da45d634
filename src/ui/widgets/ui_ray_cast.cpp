#include "ui/widgets/ui_ray_cast.h"

namespace game {

REGISTER_COMPONENT(UIRayCast);

}  // namespace game
