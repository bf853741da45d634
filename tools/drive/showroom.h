#pragma once

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "foundation/prelude.h"

namespace game::drive {

class Session;

/// Puts templates, models and pictures in front of a camera in place of the game: one alone, or several as a contact
/// sheet.
class Showroom : public System {
public:
    /// Takes addresses and options as docs/content.md has them; none gives the screen back to the game.
    /// Returns the names of what is shown, in reading order.
    std::vector<std::string> Show(Session& session, const std::vector<std::string>& words);

private:
    void Clear();
    void HideTheGame();

    std::vector<Ref<SceneObject>> exhibits;
    std::vector<Ref<Component>> hidden;
};

}  // namespace game::drive
