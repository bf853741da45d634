/*
 * Tells listeners about the stages of a window's life. Two static tables hold them, one by event
 * for all windows and one by window name and then event. `Dispatch` serves the general listeners
 * first and then those of the window's name, each group in a guard of its own. `Clear` empties
 * both tables, and also runs when static state is reset.
 */
#include "ui/windows/ui_system_event.h"

#include "ui/windows/guarded_step.h"

namespace game {

namespace {

/// The lists outlive every caller: a closure with captures needs an owner that ends it.
const UICallBack& Owned(UIEvent event, const UICallBack& callback) {
    if (callback.IsOwnerless()) {
        throw Error(Format("a closure without an owner cannot listen to {0} of every window: give it one", event));
    }
    return callback;
}

}  // namespace

void UISystemEvent::RegisterAllUIEvent(UIEvent event, UICallBack callback) {
    s_allUIEvents[event] += Owned(event, callback);
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, const UICallBack& callback) {
    // Checked first because `at` would throw for an event that nobody has registered.
    if (!s_allUIEvents.contains(event)) return Log::Error("RemoveAllUIEvent don't exits: " + EnumName(event));
    s_allUIEvents.at(event) -= callback;
}

void UISystemEvent::RegisterEvent(const std::string& name, UIEvent event, UICallBack callback) {
    s_singleUIEvents[name][event] += Owned(event, callback);
}

void UISystemEvent::Dispatch(Ref<UIWindowBase> ui, UIEvent event, const Args& objs) {
    if (!ui) return Log::Error("Dispatch l_UI is null!");
    const auto deliver = [&](const Listeners& listeners) {
        if (!listeners.contains(event)) return;
        RunGuarded("UISystemEvent Dispatch error:", [&] { listeners.at(event)(ui, objs); });
    };
    deliver(s_allUIEvents);
    // Matches the object's name, so a name given by `SetUIName` has no effect on delivery.
    const auto own = s_singleUIEvents.find(ui->Object()->Name());
    if (own != s_singleUIEvents.end()) deliver(own->second);
}

RESETS_STATIC_STATE("UISystemEvent", &UISystemEvent::Clear);

void UISystemEvent::Clear() {
    s_allUIEvents.clear();
    s_singleUIEvents.clear();
}

}  // namespace game
