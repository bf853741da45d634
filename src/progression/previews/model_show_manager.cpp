#include "progression/previews/model_show_manager.h"

namespace game {

// UNBUILT
void ModelShowManager::HideAll() {}

}  // namespace game
