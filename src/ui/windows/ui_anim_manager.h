/*
 * Splits each window transition into an instance method, which starts a task on the component, and
 * a static method, which finishes it.
 */
#pragma once

#include "ui/windows/ui_window_base.h"

namespace game {

/// Hosts the windows' animation steps on the UI root, and completes each.
class UIAnimManager : public Component {
public:
    void StartEnterAnim(Ref<UIWindowBase> ui, const UICallBack& callBack = {}, const Args& objs = {});
    void StartPauseAnim(Ref<UIWindowBase> ui, const UICallBack& callBack = {}, const Args& objs = {});
    void StartExitAnim(Ref<UIWindowBase> ui, const UICallBack& callBack = {}, const Args& objs = {});

    // Static, so that a window's animation can take them as plain functions without a reference to
    // this component.
    static void EndEnterAnim(Ref<UIWindowBase> ui, const UICallBack& callBack, const Args& objs);
    static void EndPauserAnim(Ref<UIWindowBase> ui, const UICallBack& callBack, const Args& objs);
    static void EndExitAnim(Ref<UIWindowBase> ui, const UICallBack& callBack, const Args& objs);
};

}  // namespace game
