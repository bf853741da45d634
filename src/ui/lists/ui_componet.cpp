/*
 * Takes an item out of its kind's pool and gives it back. `Take` asks `UIManagerOld` for a
 * recycled item first, and `UIContent` builds one through `BuildCom` only if there is none.
 * `_comType` is set then and decides which pool `Recycle` returns it to.
 */
#include "ui/lists/ui_componet.h"

#include "engine/scene/engine.h"
#include "engine/widgets/rect_transform.h"
#include "ui/lists/ui_content.h"
#include "ui/lists/ui_loop_list.h"
#include "ui/lists/ui_manager_old.h"

namespace game {

REGISTER_COMPONENT(UIComponet);

Ref<UIComponet> UIComponet::Take(UIComType comType, Ref<SceneObject> father) {
    Ref<UIComponet> item = UIManagerOld::Instance().GetCom(comType);
    if (item) {
        item->ReUse();
    } else {
        item = UIContent::Instance().CreateComInstance(comType);
    }
    // A recycled item was hidden and a new one was built without a parent, so both are shown and
    // placed here.
    if (item->isLoadComplete) {
        item->SetVisble(true);
        item->Reposition(father);
    }
    return item;
}

void UIComponet::BuildCom(Ref<Component> t, UIComType type, Ref<SceneObject> father) {
    _comType = type;
    _comGo = t->Object();
    Reposition(father);
    // Runs after the kind, object and parent are set, so an override can use them;
    // `IsLoadComplete` is still false then.
    Init();
    isLoadComplete = true;
}

Ref<RectTransform> UIComponet::RectTran() {
    if (!rectTran) rectTran = RectTransform::Of(*ComGo());
    return rectTran;
}

void UIComponet::Recycle() {
    if (!Engine::Current().IsQuitting()) UIManagerOld::Instance().RecyleCom(_comType, this);
    UnloadTexture();
}

void UIComponet::Reposition(Ref<SceneObject> father) {
    const Ref<SceneObject> object = ComGo();
    if (object->Parent() == father) return;
    object->SetParent(father);
    object->SetLocalScale(Vec3(1));
    object->SetLocalPosition(Vec3(0));
}

bool UIComponet::SycnValidAndPositionInUILoopList(int index, const UILoopList& uiLoopList) {
    _dataIndex = index;
    // In a list of 5, index 4 is shown and index 5 hides the cell, which still remembers the
    // index.
    _isValidInLoopList = index >= 0 && index < uiLoopList.CellCount();
    if (_isValidInLoopList) ComGo()->SetLocalPosition({uiLoopList.GetCellPosition(index), 0});
    SetVisble(_isValidInLoopList);
    return _isValidInLoopList;
}

}  // namespace game
