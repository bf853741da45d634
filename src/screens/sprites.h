#pragma once

#include "engine/render/texture.h"
#include "foundation/assets/res_mgr.h"

namespace game {

/// The picture at an address, with its {0}, {1} and so on filled.
template <class... A>
Shared<Sprite> LoadSprite(std::string_view address, const A&... values) {
    return ResMgr::LoadAsset<Sprite>(Format(address, values...));
}

}  // namespace game
