/*
 * Turns the children of a bar into numbered tabs and reports a click as the tab's number. A click
 * does not move the highlight; the owner does that by calling Select.
 */
#include "progression/events/title_btn.h"

#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"

namespace game {

std::vector<TitleBtn> TitleBtn::ForChildren(Ref<SceneObject> bar, const Action<int>& onChosen,
                                            std::string_view selectedName, std::string_view restingName) {
    std::vector<TitleBtn> tabs;
    for (const Ref<SceneObject>& child : bar->Children()) {
        const TitleBtn tab{Count(tabs), child->GetComponent<Button>(), child->At(selectedName), child->At(restingName),
                           onChosen};
        // The handler captures a copy of the tab, so it stays valid when the vector reallocates or
        // goes away.
        tab.btn->onClick += [tab] { tab.OnClick(); };
        tabs.push_back(tab);
    }
    return tabs;
}

void TitleBtn::Select(const std::vector<TitleBtn>& tabs, int id) {
    for (const TitleBtn& tab : tabs) tab.ShowSelection(tab.id == id);
}

void TitleBtn::OnClick() const {
    PlayClick();
    onChosen(id);
}

void TitleBtn::ShowSelection(bool on) const {
    selection->SetActive(on);
    noSelection->SetActive(!on);
}

}  // namespace game
