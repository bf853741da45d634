/*
 * Keeps a builder for each kind here and its template in `UIManagerOld`. A new item comes from the
 * builder, which has the manager instantiate the template and then runs `BuildCom`.
 */
#include "ui/lists/ui_content.h"

#include "foundation/assets/res_mgr.h"
#include "ui/lists/ui_manager_old.h"

namespace game {

UIContent& UIContent::Instance() {
    // Lives until `Clear`; a reference kept beyond that dangles.
    if (!instance) instance = MakeShared<UIContent>();
    return *instance;
}

void UIContent::Bind(UIComType comType, const std::string& path, BuildComHandle build) {
    auto& templates = UIManagerOld::Instance()._dicComs;
    // A kind found in either map is refused before anything is written.
    if (templates.contains(comType) || _dicBuildComHandles.contains(comType)) {
        return Log::Error(Format("存在重复key:{0}", comType));
    }
    _dicBuildComHandles[comType] = build;
    templates[comType] = ResMgr::LoadAsset<SceneObject>(path);
}

Ref<SceneObject> UIContent::Instantiated(UIComType comType) { return UIManagerOld::Instance().CreateComRes(comType); }

Ref<UIComponet> UIContent::CreateComInstance(UIComType comType) const {
    if (!_dicBuildComHandles.contains(comType)) throw Error("UIContent未绑定" + EnumName(comType) + "创建代理");
    // The builder is a plain function pointer that captures nothing, so the kind is passed in.
    return _dicBuildComHandles.at(comType)(comType);
}

}  // namespace game
