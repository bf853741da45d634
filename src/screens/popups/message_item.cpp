/*
 * Takes one toast line through its life by a chain of timers: ShowMessageByAnim, then PlayEnd,
 * then OnAnimShowEnd. With 2 seconds asked for, the line is free again after 2.1.
 */
#include "screens/popups/message_item.h"

#include "engine/animation/animator.h"
#include "engine/widgets/text.h"
#include "foundation/time/my_time_manager.h"

namespace game {

namespace {

constexpr float kEndSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(Messageitem);

void Messageitem::Init() {
    _txtMessage = Object()->At<Text>("img_tips/Text");
    _anim = GetComponent<Animator>();
    _isCanUse = true;
}

void Messageitem::Recycle() {
    UIComponet::Recycle();
    _isCanUse = false;
}

void Messageitem::ShowMessageByAnim(const std::string& text, float seconds, Finished finished) {
    SetVisble(true);
    Object()->SetAsFirstSibling();
    _txtMessage->SetText(text);
    callBack = std::move(finished);
    // Replaces a pending timer, so a restarted line isn't ended by its previous message. That
    // message's callback has been overwritten and is never called.
    RestartTimer(seconds, {this, &Messageitem::PlayEnd});
    _isCanUse = false;
    if (_anim) _anim->Play("FX_UI_tongyongtankuang_add");
}

void Messageitem::PlayEnd() {
    if (_anim) _anim->Play("FX_UI_tongyongtankuang_end");
    RestartTimer(kEndSeconds, {this, &Messageitem::OnAnimShowEnd});
}

void Messageitem::OnAnimShowEnd() {
    SetVisble(false);
    // Must precede the callback: MessageDialog::HideMess asks IsCanUse of its items, and would
    // find this one still busy.
    _isCanUse = true;
    callBack(this);
}

void Messageitem::RestartTimer(float seconds, Action<> then) {
    MyTimeManager::RemoveTimer(timeCom);
    timeCom = MyTimeManager::AddTimeTask(seconds, std::move(then), true);
}

}  // namespace game
