/*
 * Moves windows between two registries, one for open and one for closed windows. Opening takes a
 * closed instance or makes one, pauses the top of its stack, puts it on that stack and its layer,
 * and starts the enter animation. Closing takes it out of the open registry at once, but an
 * animated close changes the stack and the hidden registry only when the exit animation completes.
 * The root object supplies the layer, animation and stack components, and is set up when one of
 * them is first asked for.
 */
#include "ui/windows/ui_manager.h"

#include <regex>

#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/res_mgr.h"
#include "ui/input/ui_input_system.h"
#include "ui/windows/guarded_step.h"
#include "ui/windows/ui_anim_manager.h"
#include "ui/windows/ui_layer_manager.h"
#include "ui/windows/ui_stack_manager.h"
#include "ui/windows/ui_system_event.h"
#include "ui/windows/window_registry.h"

namespace game {

REGISTER_COMPONENT(UIManager);

namespace {

using Status = UIWindowBase::WindowStatus;

constexpr const char* kRootName = "UIManager";
constexpr const char* kRootAddress = "UI/UIManager";
constexpr const char* kNoWindowToRemove = "UIManager: RemoveUI error l_UI is null: !";

bool isInit = false;
Ref<SceneObject> s_UIManagerGo;
Ref<UILayerManager> s_UILayerManager;
Ref<UIAnimManager> s_UIAnimManager;
Ref<UIStackManager> s_UIStackManager;
Ref<UIInputSystem> s_EventSystem;
WindowRegistry s_UIs;      ///< Open: shown, paused or hidden.
WindowRegistry s_hideUIs;  ///< Closed, and kept for reuse.

// With the flag cleared, the next `Init` looks up the root and its parts again.
RESETS_STATIC_STATE("UIManager", [] {
    isInit = false;
    s_UIs = {};
    s_hideUIs = {};
});

// The field must come by reference: `Init` fills that same static, and a copy taken before the
// call would still be null.
template <class T>
Ref<T> PartOfRoot(const Ref<T>& field) {
    if (!field) UIManager::Init();
    return field;
}

// The instance gets its template's name back because names are used for matching:
// `UISystemEvent::Dispatch`, for one, finds a window's own listeners by its object's name.
Ref<SceneObject> InstantiateUnderOwnName(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr) {
    const std::string name = original->Name();
    const Ref<SceneObject> instance = Instantiate(original, parent);
    instance->SetName(name);
    return instance;
}

/// A second opening of these takes over the instance that is showing.
bool ReplacesItself(const std::string& name) { return name == "TipsUIWindow" || name == "MessageWindow"; }

std::string TextFormOf(UIWindowBase& ui) { return Format("{0} ({1})", ui.Object()->Name(), ClassName(typeid(ui))); }

}  // namespace

void UIManager::Describe(Fields& fields) { fields("spritesXunZhang", spritesXunZhang); }

// The root

void UIManager::Init() {
    if (isInit) return;
    // A root that is already in the scene is taken before one is loaded, so that there are not
    // two.
    Ref<SceneObject> root = Scenes::Find(kRootName);
    if (!root) root = InstantiateUnderOwnName(ResMgr::LoadAsset<SceneObject>(kRootAddress));
    SetUIManager(root);
    s_UIStackManager = root->GetComponent<game::UIStackManager>();
    s_EventSystem = root->GetComponentInChildren<UIInputSystem>();
    // Set last, so that if loading or a lookup throws, the next `Init` tries again.
    isInit = true;
}

// Leaves the flag alone: if this is called before `Init`, that still runs when the stack manager
// or the input system is first asked for.
void UIManager::SetUIManager(Ref<SceneObject> instance) {
    s_UIManagerGo = instance;
    s_UILayerManager = instance->GetComponent<game::UILayerManager>();
    s_UIAnimManager = instance->GetComponent<game::UIAnimManager>();
    instance->KeepAcrossScenes();
}

Ref<SceneObject> UIManager::UIManagerGo() { return PartOfRoot(s_UIManagerGo); }
Ref<UILayerManager> UIManager::UILayerManager() { return PartOfRoot(s_UILayerManager); }
Ref<UIAnimManager> UIManager::UIAnimManager() { return PartOfRoot(s_UIAnimManager); }
Ref<UIStackManager> UIManager::UIStackManager() { return PartOfRoot(s_UIStackManager); }
Ref<UIInputSystem> UIManager::EventSystem() { return PartOfRoot(s_EventSystem); }

void UIManager::SetEventSystemEnable(bool enable) {
    // Still null after `Init` if the root has no input system in its hierarchy; that is logged and
    // nothing is changed.
    if (!EventSystem()) return Log::Error("UIManager: there is no current EventSystem");
    EventSystem()->SetEnabled(enable);
}

std::vector<std::string> UIManager::GetCameraNames() {
    std::vector<std::string> names;
    for (const auto& entry : UILayerManager()->UICameraList) names.push_back(entry.m_key);
    return names;
}

Ref<Camera> UIManager::GetCamera(const std::string& key) {
    return UILayerManager()->GetUICameraDataByKey(key).m_camera;
}

void UIManager::ChangeUICamera(Ref<UIWindowBase> ui, const std::string& key) { UILayerManager()->SetLayer(ui, key); }

// Opening

Ref<UIWindowBase> UIManager::CreateUIWindow(const std::string& name) {
    const Ref<SceneObject> original = ResMgr::LoadAsset<SceneObject>(AddressOf(name));
    if (!original) throw Error("there is no window " + name);
    return CreateFrom(original);
}

// The template is checked before it is instantiated, so one without a window component leaves no
// stray object behind.
Ref<UIWindowBase> UIManager::CreateFrom(Ref<SceneObject> original) {
    if (!original->GetComponent<UIWindowBase>()) throw Error(original->Name() + " has no window component");
    const Ref<UIWindowBase> ui = InstantiateUnderOwnName(original, UIManagerGo())->GetComponent<UIWindowBase>();
    // Listeners run before `Init`, so the window has not been given its id yet.
    UISystemEvent::Dispatch(ui, UIEvent::OnInit);
    ui->windowStatus = Status::Create;
    RunGuarded("OnInit Exception: ", [&] { ui->Init(GetUIID(original->Name())); });
    // A new window starts among the hidden ones, so that `OpenUIWindow` can take it from there
    // just like a reused one.
    AddHideUI(ui);
    UILayerManager()->SetLayer(ui);
    return ui;
}

Ref<UIWindowBase> UIManager::OpenUIWindow(const std::string& name, const UICallBack& callback, bool isOpenParams,
                                          const Args& objs) {
    const Ref<UIWindowBase> topNormal = UIStackManager()->GetLastUI(UIType::Normal);
    if (topNormal && topNormal->UIName() == name) return nullptr;

    const auto callOnOpen = [&](Ref<UIWindowBase> window) {
        RunGuarded(name + " OnOpen Exception: ", [&] { isOpenParams ? window->OnOpen(objs) : window->OnOpen(); });
    };
    // A window that reopens in place only gets `OnOpen` again. Its stack position, layer and
    // status are left alone here, no event is dispatched and the callback is not called.
    if (const Ref<UIWindowBase> open = GetUI(name); open && open->ReopensInPlace()) {
        callOnOpen(open);
        return open;
    }

    const Ref<UIWindowBase> ui = TakeForOpening(name);
    // Throws unless the window is in the hidden registry. Each path through `TakeForOpening`
    // ensures that it is, since a newly created window is added there too.
    RemoveHideUI(ui);
    AddUI(ui);
    // The top must be read before `OnUIOpen` pushes the new window, which would otherwise be found
    // as the top and be paused itself.
    if (const Ref<UIWindowBase> top = UIStackManager()->GetLastUI(ui->m_UIType)) UIAnimManager()->StartPauseAnim(top);
    UIStackManager()->OnUIOpen(ui);
    UILayerManager()->SetLayer(ui);

    ui->windowStatus = Status::OpenAnim;
    UISystemEvent::Dispatch(ui, UIEvent::OnOpen);
    callOnOpen(ui);
    // One that closed itself just now would be shown again, and could never be closed.
    if (GetIsExits(ui)) UIAnimManager()->StartEnterAnim(ui, callback, isOpenParams ? Args() : objs);
    return ui;
}

// Looks for a hidden instance first, then for a showing one that may be taken over, and creates a
// window only if both fail.
Ref<UIWindowBase> UIManager::TakeForOpening(const std::string& name) {
    if (const Ref<UIWindowBase> hidden = GetHideUI(name)) return hidden;
    const WindowRegistry::Windows open = s_UIs.Named(name);
    if (ReplacesItself(name) && !open.empty() && open.front()->IsActiveAndEnabled()) {
        // This plays the exit animation, so the window is among the hidden ones on the next line
        // only if that animation completes within the call. If not, a second instance is created
        // while the first one leaves.
        CloseUIWindow(name);
        if (const Ref<UIWindowBase> closed = GetHideUI(name)) return closed;
    }
    return CreateUIWindow(name);
}

void UIManager::OpenUIAsync(const std::string& name, const UICallBack& callback, const Args& objs) {
    const Ref<UIManager> host = Scenes::FindComponent<UIManager>();
    host->StartTask(host->OpenWhenLoaded(name, callback, objs));
}

// The parameters are taken by value because the task goes on after the call that started it, when
// references to the caller's temporaries would dangle.
Task UIManager::OpenWhenLoaded(std::string name, UICallBack callback, Args objs) {
    // Shared by this task and the load callback, so it stays valid for whichever lasts longer. It
    // starts as false if a hidden instance exists, and then nothing is loaded or waited for.
    const Shared<bool> loading = MakeShared<bool>(!GetHideUI(name));
    if (*loading) {
        const auto create = [loading](Ref<SceneObject> original) {
            *loading = false;
            if (original) CreateFrom(original);
        };
        // The callback clears the flag before it looks at the asset, so a failed load ends the
        // wait as well. A window it creates joins the hidden ones, where `OpenUIWindow` finds it.
        ResMgr::LoadAssetSync<SceneObject>(AddressOf(name), {this, create});
    }
    while (*loading) co_await NextFrame();
    // Values that are not empty go to `OnOpen`, and the callback then gets an empty set.
    OpenUIWindow(name, callback, !objs.Empty(), objs);
}

// Closing

void UIManager::CloseUIWindow(Ref<UIWindowBase> ui, bool isPlayAnim, const UICallBack& callback, const Args& objs) {
    // Done first, so that a window that is not open throws before anything has changed. It also
    // keeps a second close from starting while the exit animation runs, as `GetUI` no longer finds
    // the window.
    RemoveUI(ui);
    if (!isPlayAnim) return CloseUIWindowCallBack(ui, objs);

    // A callback that throws must not leave the window in sight on its stack, where it could be neither closed nor
    // opened again.
    const auto completion = [callback](Ref<UIWindowBase> closed, const Args& values) {
        // The caller's callback runs while the window is still on its stack and before its
        // `OnClose`. It was captured by copy, because the animation may complete after
        // `CloseUIWindow` has returned.
        RunGuarded("", [&] { callback(closed, values); });
        CloseUIWindowCallBackPlayAnim(closed, values);
    };
    ui->windowStatus = Status::CloseAnim;
    // Lasts for the exit animation only: `CloseUIWindowCallBack` turns it on again, or the
    // instance would come back unresponsive when reused.
    ui->SetResponsive(false);
    UIAnimManager()->StartExitAnim(ui, completion, objs);
}

void UIManager::CloseUIWindow(const std::string& name, bool isPlayAnim, const UICallBack& callback, const Args& objs) {
    const Ref<UIWindowBase> ui = GetUI(name);
    if (!ui) return Log::Info("CloseUIWindow Error UI ->" + name + "<-  not Exist!");
    CloseUIWindow(ui, isPlayAnim, callback, objs);
}

void UIManager::CloseUIWindowCallBack(Ref<UIWindowBase> ui, const Args&) {
    ui->windowStatus = Status::Close;
    ui->SetResponsive(true);
    UISystemEvent::Dispatch(ui, UIEvent::OnClose);
    RunGuarded(ui->UIName() + " OnClose Exception: ", [&] { ui->OnClose(); });
    // The window leaves its stack only after `OnClose`, so that hook still finds it there. Joining
    // the hidden registry comes last, since from then on the instance can be taken for another
    // opening.
    UIStackManager()->OnUIClose(ui);
    AddHideUI(ui);
}

void UIManager::CloseUIWindowCallBackPlayAnim(Ref<UIWindowBase> ui, const Args& objs) {
    CloseUIWindowCallBack(ui, objs);
    // Must follow the close above, which takes the window off the stack; before it, this window
    // could be found as the top.
    const Ref<UIWindowBase> top = UIStackManager()->GetLastUI(ui->m_UIType);
    // A top with another status, such as one put away by `HideUI`, is left as it is.
    if (top && top->windowStatus == Status::Pause) UIAnimManager()->StartEnterAnim(top);
}

void UIManager::CloseAllUI(bool isPlayerAnim) {
    for (const Ref<UIWindowBase>& ui : s_UIs.All()) {
        if (GetIsExits(ui)) CloseUIWindow(ui, isPlayerAnim);  // An earlier one may have closed it.
    }
}

void UIManager::CloseLastUI(UIType uiType) { UIStackManager()->CloseLastUIWindow(uiType); }

// Showing and hiding

Ref<UIWindowBase> UIManager::ShowUI(Ref<UIWindowBase> ui) {
    // Status and event come before the guarded part, so they stand even if `Show` or `OnShow`
    // throws.
    ui->windowStatus = Status::Open;
    UISystemEvent::Dispatch(ui, UIEvent::OnShow);
    RunGuarded(ui->UIName() + " OnShow Exception: ", [&] {
        ui->Show();
        ui->OnShow();
    });
    return ui;
}

Ref<UIWindowBase> UIManager::HideUI(Ref<UIWindowBase> ui) {
    // Registry and stack are not touched: a hidden window still counts as open, and `GetUI` finds
    // it.
    ui->windowStatus = Status::Hide;
    UISystemEvent::Dispatch(ui, UIEvent::OnHide);
    RunGuarded(ui->UIName() + " OnHide Exception: ", [&] {
        ui->Hide();
        ui->OnHide();
    });
    return ui;
}

// Compares the object's name and not `UIName`, which `SetUIName` can change. Closed windows kept
// for reuse are not visited.
void UIManager::ShowOtherUI(const std::string& name) {
    for (const Ref<UIWindowBase>& ui : s_UIs.All()) {
        if (ui->Object()->Name() != name) ShowUI(ui);
    }
}

void UIManager::HideOtherUI(const std::string& name) {
    for (const Ref<UIWindowBase>& ui : s_UIs.All()) {
        if (ui->Object()->Name() != name) HideUI(ui);
    }
}

// Queries

Ref<UIWindowBase> UIManager::GetUI(const std::string& name) { return s_UIs.Latest(name); }

Ref<UIWindowBase> UIManager::GetHideUI(const std::string& name) {
    const Ref<UIWindowBase> ui = s_hideUIs.Latest(name);
    if (ui) Log::Info("UIManager::");
    return ui;
}

Ref<UIWindowBase> UIManager::GetUIWindowByEventKey(const std::string& key) {
    // The greedy first group leaves just the last digit to the second part: "BagWindow3" gives the
    // name "BagWindow", while "BagWindow12" gives "BagWindow1". The whole key is then compared
    // with each open window of that name.
    static const std::regex uiKey(R"((\S+)\d+)");
    std::smatch match;
    const std::string name = std::regex_search(key, match, uiKey) ? match.str(1) : "";
    for (const Ref<UIWindowBase>& ui : s_UIs.Named(name)) {
        if (ui->UIEventKey() == key) return ui;
    }
    throw Error("UIManager: GetUIWindowByEventKey error dont find UI name: ->" + key + "<-  " + name);
}

bool UIManager::GetIsExits(Ref<UIWindowBase> ui) { return s_UIs.Has(ui); }
bool UIManager::GetIsExitsHide(Ref<UIWindowBase> ui) { return s_hideUIs.Has(ui); }
int UIManager::GetNormalUICount() { return Count(UIStackManager()->m_normalStack); }

std::vector<Ref<UIWindowBase>> UIManager::ShowingWindows() {
    WindowRegistry::Windows windows = s_UIs.All();
    std::erase_if(windows, [](const Ref<UIWindowBase>& ui) { return !ui->IsActiveAndEnabled(); });
    return windows;
}

// Destroying

void UIManager::DestroyUI(Ref<UIWindowBase> ui) {
    Log::Info("UIManager DestroyUI " + ui->Object()->Name());
    // A window that plays its exit animation is in neither registry; that is no error here, and it
    // is dismantled all the same.
    if (!s_hideUIs.Remove(ui)) s_UIs.Remove(ui);
    Dismantle(ui);
}

void UIManager::Dismantle(Ref<UIWindowBase> ui) {
    UIStackManager()->OnUIClose(ui);
    UISystemEvent::Dispatch(ui, UIEvent::OnDestroy);
    RunGuarded("OnDestroy :", [&] { ui->DestroyUI(); });
    // The object goes last, because the dispatch above reads its name and `DestroyUI` runs on its
    // component.
    ui->Object()->Destroy();
}

void UIManager::DestroyAllActiveUI() {
    for (const Ref<UIWindowBase>& ui : s_UIs.All()) Dismantle(ui);
    // Cleared after the loop, so the registry still lists the windows while their destroy hooks
    // run.
    s_UIs.Clear();
}

void UIManager::DestroyAllHideUI() {
    for (const Ref<UIWindowBase>& ui : s_hideUIs.All()) Dismantle(ui);
    s_hideUIs.Clear();
}

void UIManager::DestroyAllUI() {
    UIStackManager()->DestroyAllUI();
    DestroyAllActiveUI();
    DestroyAllHideUI();
    // Listeners are dropped last, so that they still receive the `OnDestroy` events sent above.
    UISystemEvent::Clear();
}

// The two registries

void UIManager::AddUI(Ref<UIWindowBase> ui) {
    s_UIs.Add(ui);
    ui->Show();
}

void UIManager::AddHideUI(Ref<UIWindowBase> ui) {
    s_hideUIs.Add(ui);
    ui->Hide();
}

void UIManager::RemoveUI(Ref<UIWindowBase> ui) {
    if (!ui) throw Error(kNoWindowToRemove);
    if (s_UIs.Remove(ui)) return;
    const std::string& name = ui->Object()->Name();
    const char* missing = s_UIs.Knows(name) ? "UI" : "UI name";
    throw Error(Format("UIManager: RemoveUI error dont find {0}: ->{1}<-  {2}", missing, name, TextFormOf(*ui)));
}

void UIManager::RemoveHideUI(Ref<UIWindowBase> ui) {
    if (!ui) throw Error(kNoWindowToRemove);
    if (s_hideUIs.Remove(ui)) return;
    throw Error(Format("UIManager: RemoveUI error dont find: {0}  {1}", ui->Object()->Name(), TextFormOf(*ui)));
}

// Starts at the number of open windows with that name and counts up past ids in use. With ids 0
// and 2 open it starts at 2, finds that taken and gives 3; with none open it gives 0.
int UIManager::GetUIID(const std::string& name) {
    const WindowRegistry::Windows open = s_UIs.Named(name);
    int id = Count(open);
    while (std::ranges::any_of(open, [&id](const Ref<UIWindowBase>& ui) { return ui->UIID() == id; })) ++id;
    return id;
}

}  // namespace game
