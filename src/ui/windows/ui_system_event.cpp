#include "ui/windows/ui_system_event.h"

#include "ui/windows/guarded_step.h"

namespace game {

void UISystemEvent::RegisterAllUIEvent(UIEvent event, UICallBack callback) {
    s_allUIEvents[event] += std::move(callback);
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, const UICallBack& callback) {
    if (!s_allUIEvents.contains(event)) return Log::Error("RemoveAllUIEvent don't exits: " + EnumName(event));
    s_allUIEvents.at(event) -= callback;
}

void UISystemEvent::RegisterEvent(const std::string& name, UIEvent event, UICallBack callback) {
    s_singleUIEvents[name][event] += std::move(callback);
}

void UISystemEvent::Dispatch(Ref<UIWindowBase> ui, UIEvent event, const Args& objs) {
    if (!ui) return Log::Error("Dispatch l_UI is null!");
    const auto deliver = [&](const Listeners& listeners) {
        if (!listeners.contains(event)) return;
        RunGuarded("UISystemEvent Dispatch error:", [&] { listeners.at(event)(ui, objs); });
    };
    deliver(s_allUIEvents);
    const auto own = s_singleUIEvents.find(ui->Object()->Name());
    if (own != s_singleUIEvents.end()) deliver(own->second);
}

RESETS_STATIC_STATE("UISystemEvent", &UISystemEvent::Clear);

void UISystemEvent::Clear() {
    s_allUIEvents.clear();
    s_singleUIEvents.clear();
}

}  // namespace game
