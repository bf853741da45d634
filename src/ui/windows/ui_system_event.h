#pragma once

#include <map>
#include <string>

#include "ui/windows/ui_window_base.h"

namespace game {

/// The steps of a window's life. The last two are never sent: a window is restored by its enter animation.
NAMED_ENUM(UIEvent, OnOpen, OnClose, OnHide, OnShow, OnInit, OnDestroy, OnRefresh, OnStartEnterAnim,
           OnCompleteEnterAnim, OnStartExitAnim, OnCompleteExitAnim, OnStartPauseAnim, OnCompletePauseAnim,
           OnStartRestoreAnim, OnCompleteRestoreAnim);

/// The bus for the life cycle of windows. Screens also send each other `OnRefresh` on it, with what has changed.
class UISystemEvent {
public:
    /// For every window.
    static void RegisterAllUIEvent(UIEvent event, UICallBack callback);
    static void RemoveAllUIEvent(UIEvent event, const UICallBack& callback);
    /// For the windows of that name, until the callback's owner is gone.
    static void RegisterEvent(const std::string& name, UIEvent event, UICallBack callback);

    /// Calls the global listeners, then the window's. One that throws ends only its own group.
    static void Dispatch(Ref<UIWindowBase> ui, UIEvent event, const Args& objs = {});
    static void Clear();

private:
    using Listeners = std::map<UIEvent, Event<Ref<UIWindowBase>, const Args&>>;

    static inline Listeners s_allUIEvents;
    static inline std::map<std::string, Listeners> s_singleUIEvents;
};

}  // namespace game
