/*
 * Runs a three-tab window whose rows are cloned from a template per tab and filled by the derived
 * row class. A tab click reaches ShowUpdateTitleBtn, which stores the new index, moves the
 * highlight and calls SetPlane; that shows the panel and has ChangeState destroy and recreate its
 * rows. The row helpers turn progress or stock into a caption and a button state.
 */
#include "progression/events/diamond_event_window.h"

#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "progression/events/event_texts.h"

namespace game {

void DiamondEventRow::Describe(Fields& fields) {
    fields("txt_num", txt_num);
    fields("txt_btn_info", txt_btn_info);
    fields("btn_get", btn_get);
    fields("img_btnBG", img_btnBG);
    fields("items_new", items_new);
    fields("col_btninfo", col_btninfo);
    fields.Method("OnClcikCliam", this, &DiamondEventRow::OnClcikCliam);
}

void DiamondEventRow::ShowTier(int target, int total, bool isClaimed) {
    txt_num->SetText(ToText(target));
    // Claimed is tested first, because a claimed tier can also have reached its target and would
    // otherwise be offered again. With a target of 300, a total of 120 gives a disabled "120/300",
    // and 300 enables the button.
    if (isClaimed) return ShowButton(false, Localised(text::kEventTierClaimed));
    if (total < target) return ShowButton(false, Format("{0}/{1}", total, target));
    ShowButton(true, Localised(text::kClaim));
}

bool DiamondEventRow::ShowStock(int used, int limit) {
    // With a limit of 5 and 2 used, this shows "3/5" and returns true. The button is left to the
    // caller.
    txt_num->SetText(Format("{0}/{1}", limit - used, limit));
    return used < limit;
}

void DiamondEventRow::ShowButton(bool isActive, std::string label) {
    const int look = isActive ? 0 : 1;
    btn_get->GetComponent<Button>()->SetInteractable(isActive);
    btn_get->SetSprite(img_btnBG.at(look));
    txt_btn_info->SetColor(col_btninfo.at(look));
    txt_btn_info->SetText(std::move(label));
}

void DiamondEventWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("_titleTrf", _titleTrf);
    fields("Planes", Planes);
    fields("itemsPlane", itemsPlanes.at(0));
    fields("itemsPlane_1", itemsPlanes.at(1));
    fields("itemsPlane_2", itemsPlanes.at(2));
}

void DiamondEventWindow::Awake() {
    titleBtns = TitleBtn::ForChildren(_titleTrf, {this, &DiamondEventWindow::ShowUpdateTitleBtn});
    // ShowUpdateTitleBtn would return at once for tab 0, the initial index, so the first tab is
    // set up directly.
    TitleBtn::Select(titleBtns, 0);
    SetPlane(0);
}

void DiamondEventWindow::ShowUpdateTitleBtn(int tab) {
    if (tab == currShowPlaneIndex) return;
    currShowPlaneIndex = tab;
    TitleBtn::Select(titleBtns, tab);
    SetPlane(tab);
}

void DiamondEventWindow::SetPlane(int tab) {
    for (int i = 0; i < kTabCount; ++i) Planes.at(i)->SetActive(i == tab);
    // The rebuild works on currShowPlaneIndex, not on `tab`, so the index must be stored before
    // this method is called.
    ChangeState();
}

void DiamondEventWindow::ChangeState() {
    // The exchange empties the stored list, without which CreationItem would find rows and build
    // nothing.
    for (const auto& row : std::exchange(m_listItems.at(currShowPlaneIndex), {})) row->Object()->DestroyNow();
    CreationItem();
}

void DiamondEventWindow::CreationItem() {
    const int tab = currShowPlaneIndex;
    if (!m_listItems.at(tab).empty()) return;
    const Ref<DiamondEventRow> pattern = itemsPlanes.at(tab);
    // The template stays hidden and only its copies are switched on.
    pattern->Object()->SetActive(false);
    for (int id = 1; id <= RowCount(tab); ++id) {
        const Ref<DiamondEventRow> row = Instantiate(pattern, pattern->Object()->Parent());
        row->Object()->SetName("Row" + ToText(id));
        row->Object()->SetActive(true);
        row->Fill(tab, id);
        m_listItems.at(tab).push_back(row);
    }
}

}  // namespace game
