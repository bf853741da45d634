#pragma once

#include <string_view>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Button;
}

namespace game {

/// One tab of an event's window.
class TitleBtn {
public:
    /// One for each child of `bar`, numbered from 0. The names are those of a tab's two faces.
    static std::vector<TitleBtn> ForChildren(Ref<SceneObject> bar, const Action<int>& onChosen,
                                             std::string_view selectedName = "xuanzhong",
                                             std::string_view restingName = "txt_name");
    static void Select(const std::vector<TitleBtn>& tabs, int id);

    void OnClick() const;
    void ShowSelection(bool on) const;

    int id = 0;
    Ref<Button> btn;
    Ref<SceneObject> selection;
    Ref<SceneObject> noSelection;
    Action<int> onChosen;
};

}  // namespace game
