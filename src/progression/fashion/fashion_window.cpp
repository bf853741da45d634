/*
 * Shows the wardrobe and keeps it in step with FashionManager. Opening the window calls AfterShow,
 * which listens for FashionWearChange and selects the first tab; each tab choice or wear change
 * then runs UpdateUI, which binds the sorted list again and redraws the hero. Closing the window
 * ends in AfterHide, which stops the listening. The close button goes through Hide, which also
 * ends the preview and clears the selected item.
 */
#include "progression/fashion/fashion_window.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/util/method_extend.h"
#include "progression/fashion/fashion_display.h"
#include "progression/fashion/fashion_item.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/previews/model_rot.h"
#include "ui/lists/ui_loop_list.h"
#include "ui/records/record_component.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(FashionDialogReference);
REGISTER_COMPONENT(FashionDialog);
REGISTER_COMPONENT(FashionWindow);

void FashionDialogReference::Describe(Fields& fields) {
    fields("tabs", tabs);
    fields("tabGroupRecords", tabGroupRecords);
    fields("loopList", loopList);
    fields("playerTexture", playerTexture);
}

void FashionDialog::Describe(Fields& fields) { fields("modelRot", modelRot); }

void FashionDialog::Awake() {
    CloseButton = Object()->At<Button>("BackGround/CloseButton");
    CloseButton->onClick += {this, [this] { OnBtnClick(CloseButton); }};
    m_reference = Object()->GetComponent<FashionDialogReference>();
    for (int tab = 0; tab < Count(m_reference->tabs); ++tab) {
        // `tab` is captured by value, so each button keeps its own index. That index is later cast
        // to FashionType, so the buttons must stand in the order of the enum.
        SetListener(m_reference->tabs.at(tab), {this, [this, tab] { OnTabSelect(tab); }});
    }
}

void FashionDialog::AfterShow() {
    EventCenter::Addlistener(MyEventType::FashionWearChange, this, &FashionDialog::UpdateUI);
    OnTabSelect(0);
}

void FashionDialog::AfterHide() {
    EventCenter::Removelistener(MyEventType::FashionWearChange, this, &FashionDialog::UpdateUI);
}

void FashionDialog::OnTabSelect(int index) {
    m_currentTab = index;
    for (int tab = 0; const Ref<GroupRecord>& look : m_reference->tabGroupRecords) {
        // State 0 goes to the chosen tab and 1 to the others: with three tabs and index 1, the
        // records read 1, 0, 1.
        look->ReadFromRecord(tab++ == index ? 0 : 1);
    }
    UpdateUI();
}

void FashionDialog::UpdateUI() {
    // Also applies to the first draw from AfterShow, so the object has to be active before the
    // window's OnOpen runs.
    if (!Object()->IsActive()) return;
    const auto type = static_cast<FashionType>(m_currentTab);
    // Fetched anew each time, since wearing or unlocking moves rows. A tab whose type has no rows
    // makes GetFashionConfigs throw.
    m_reference->loopList->BIndDataList<FashionItem>(FashionManager::Instance().GetFashionConfigs(type),
                                                     UIComType::FashionItem);
    FashionDisplay::ShowHero(m_reference->playerTexture, modelRot);
}

void FashionDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    if (btn == CloseButton) Hide();
}

void FashionDialog::Hide() {
    UIManager::CloseUIWindow<FashionWindow>();
    // Sent from here and not from AfterHide, which does no more than remove the listener.
    EventCenter::Broadcast(MyEventType::FashionWearPreviewReset);
    FashionItem::ClearSelected();
}

void FashionWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("FashionDialog", FashionDialog);
}

Task FashionWindow::EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await PlayClip("FashionDialog_add");
    co_await WindowShell::EnterAnim(animComplete, callBack, objs);
}

Task FashionWindow::ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await PlayClip("FashionDialog_end");
    co_await WindowShell::ExitAnim(animComplete, callBack, objs);
}

Task FashionWindow::PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await WindowShell::PauserAnim(animComplete, callBack, objs);
    co_await NextFrame();
}

void FashionWindow::OnClose() {
    WindowShell::OnClose();
    // Pairs with AfterShow in OnOpen. Without it the dialog would stay registered after closing
    // and be registered again at the next opening.
    FashionDialog->AfterHide();
}

}  // namespace game
