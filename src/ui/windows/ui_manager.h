#pragma once

#include <string>
#include <vector>

#include "ui/windows/ui_window_base.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace game {

class UIAnimManager;
class UIInputSystem;
class UILayerManager;
class UIStackManager;

/// Opens, closes, shows and hides windows by class name. A window is made from "UI/<name>_P/<name>" when it is first
/// needed, and kept hidden for reuse when it closes. The component itself is on the UI root, which outlives scenes.
class UIManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// The star medals, by grade from 0 to 8.
    std::vector<Shared<Sprite>> spritesXunZhang;

    // The root. Asking for any part of it sets it up.

    static void Init();
    static Ref<SceneObject> UIManagerGo();
    static Ref<UIManager> RootComponent() { return UIManagerGo()->GetComponent<UIManager>(); }
    static Ref<game::UILayerManager> UILayerManager();
    static Ref<game::UIAnimManager> UIAnimManager();
    static Ref<game::UIStackManager> UIStackManager();
    static Ref<UIInputSystem> EventSystem();
    static void SetUIManager(Ref<SceneObject> instance);
    static void SetEventSystemEnable(bool enable);

    static std::vector<std::string> GetCameraNames();
    static Ref<Camera> GetCamera(const std::string& key = {});
    static void ChangeUICamera(Ref<UIWindowBase> ui, const std::string& key);
    static void ResetUICamera(Ref<UIWindowBase> ui) { ChangeUICamera(ui, ui->cameraKey); }

    // Opening and closing

    static std::string AddressOf(const std::string& name) { return "UI/" + name + "_P/" + name; }
    /// A new, hidden instance.
    static Ref<UIWindowBase> CreateUIWindow(const std::string& name);
    /// Pauses the top window of the same type. With `isOpenParams` the values go to `OnOpen(objs)`, and otherwise to
    /// the callback. Gives nothing, and does nothing, if that name is the top `Normal` window.
    static Ref<UIWindowBase> OpenUIWindow(const std::string& name, const UICallBack& callback = {},
                                          bool isOpenParams = false, const Args& objs = {});
    /// Opens it once its template has been loaded. The root must exist.
    static void OpenUIAsync(const std::string& name, const UICallBack& callback = {}, const Args& objs = {});

    /// Throws if it is not open. Without the animation the callback is not called, and a window below stays paused.
    static void CloseUIWindow(Ref<UIWindowBase> ui, bool isPlayAnim = true, const UICallBack& callback = {},
                              const Args& objs = {});
    /// The latest open instance; only a line in the log if there is none.
    static void CloseUIWindow(const std::string& name, bool isPlayAnim = true, const UICallBack& callback = {},
                              const Args& objs = {});
    static void CloseAllUI(bool isPlayerAnim = false);
    static void CloseLastUI(UIType uiType = UIType::Normal);

    // Showing and hiding windows that stay open

    static Ref<UIWindowBase> ShowUI(Ref<UIWindowBase> ui);
    static Ref<UIWindowBase> ShowUI(const std::string& name) { return ShowUI(GetUI(name)); }
    static Ref<UIWindowBase> HideUI(Ref<UIWindowBase> ui);
    static Ref<UIWindowBase> HideUI(const std::string& name) { return HideUI(GetUI(name)); }
    static void ShowOtherUI(const std::string& name);
    static void HideOtherUI(const std::string& name);

    // Queries. A window that plays its exit animation is neither open nor hidden.

    static Ref<UIWindowBase> GetUI(const std::string& name);
    static Ref<UIWindowBase> GetHideUI(const std::string& name);
    /// Throws if no open window has that key. Only ids of one digit are found.
    static Ref<UIWindowBase> GetUIWindowByEventKey(const std::string& key);
    static bool GetIsExits(Ref<UIWindowBase> ui);
    static bool GetIsExitsHide(Ref<UIWindowBase> ui);
    static int GetNormalUICount();
    /// The open windows that are neither paused out of sight nor hidden.
    static std::vector<Ref<UIWindowBase>> ShowingWindows();
    static bool IsHasUIShowing() { return !ShowingWindows().empty(); }
    static int ShowingCount() { return Count(ShowingWindows()); }

    // Destroying windows for good

    static void DestroyUI(Ref<UIWindowBase> ui);
    static void DestroyAllActiveUI();
    static void DestroyAllHideUI();
    /// Also drops every listener of `UISystemEvent`.
    static void DestroyAllUI();

    // The same by class

    template <class T>
    static Ref<T> CreateUIWindow() {
        return Cast<T>(CreateUIWindow(ClassName<T>()));
    }
    template <class T>
    static Ref<T> OpenUIWindow() {
        return Cast<T>(OpenUIWindow(ClassName<T>()));
    }
    template <class T>
    static Ref<T> OpenUIWindow(const Args& objs) {
        return Cast<T>(OpenUIWindow(ClassName<T>(), nullptr, true, objs));
    }
    template <class T>
    static void OpenUIAsync(const UICallBack& callback = {}, const Args& objs = {}) {
        OpenUIAsync(ClassName<T>(), callback, objs);
    }
    template <class T>
    static void CloseUIWindow(bool isPlayAnim = true, const UICallBack& callback = {}, const Args& objs = {}) {
        CloseUIWindow(ClassName<T>(), isPlayAnim, callback, objs);
    }
    template <class T>
    static Ref<T> GetUI() {
        return Cast<T>(GetUI(ClassName<T>()));
    }
    template <class T>
    static Ref<T> GetHideUI() {
        return Cast<T>(GetHideUI(ClassName<T>()));
    }

private:
    template <class T>
    static Ref<T> Cast(Ref<UIWindowBase> ui) {
        return Any(ui).Get<Ref<T>>();
    }

    static Ref<UIWindowBase> CreateFrom(Ref<SceneObject> original);
    static Ref<UIWindowBase> TakeForOpening(const std::string& name);
    Task OpenWhenLoaded(std::string name, UICallBack callback, Args objs);
    static void CloseUIWindowCallBack(Ref<UIWindowBase> ui, const Args& objs);
    static void CloseUIWindowCallBackPlayAnim(Ref<UIWindowBase> ui, const Args& objs);
    static void Dismantle(Ref<UIWindowBase> ui);

    static void AddUI(Ref<UIWindowBase> ui);
    static void RemoveUI(Ref<UIWindowBase> ui);
    static void AddHideUI(Ref<UIWindowBase> ui);
    static void RemoveHideUI(Ref<UIWindowBase> ui);
    static int GetUIID(const std::string& name);
};

}  // namespace game
