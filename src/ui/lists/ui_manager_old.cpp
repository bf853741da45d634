/*
 * Hands out list items by kind: recycled ones wait in a pool and are reused from its end, while
 * new ones are copied from bound templates. `Init` binds the kinds and builds the shared content
 * before it runs the caller's action, so code that needs items belongs in that action.
 */
#include "ui/lists/ui_manager_old.h"

#include "ui/effects/ui_effect_data.h"
#include "ui/lists/ui_content.h"

namespace game {

UIManagerOld& UIManagerOld::Instance() {
    if (!instance) {
        instance = SceneObject::Create("(Singleton)UIManager")->AddComponent<UIManagerOld>();
        instance->Object()->KeepAcrossScenes();
    }
    return *instance;
}

void UIManagerOld::Init(Action<> action) {
    _comPool = SceneObject::Create("UIManagerPool");
    _comPool->KeepAcrossScenes();
    SetupUiCamera();
    Log::Info("成功初始化界面");
    UIContent::Instance().Build();
    UIEffectData::Instance().Build();
    action();
}

void UIManagerOld::SetupUiCamera(Action<> action) {
    using enum UIComType;
    // Each template names its item's class.
    for (const UIComType kind : {MessageItem, EquipItem, WarMakesItem, AchieventItem, FashionItem}) {
        UIContent::Instance().BindCom(kind, "UI/UIComp/" + EnumName(kind));
    }
    action();
}

// Throws for a kind that has no template yet.
Ref<SceneObject> UIManagerOld::CreateComRes(UIComType comType) const { return Instantiate(_dicComs.at(comType)); }

std::vector<Ref<UIComponet>>& UIManagerOld::PoolOf(UIComType comType) {
    // The first use of a kind creates its empty pool.
    std::vector<Ref<UIComponet>>& pool = _dicComPool[comType];
    // Items destroyed while they waited are dropped on each access, so counts and lookups see only
    // living ones.
    std::erase(pool, nullptr);
    return pool;
}

void UIManagerOld::RecyleCom(UIComType comType, Ref<UIComponet> com) {
    // Twice in the pool, it would be handed to two lists at once.
    if (!Contains(PoolOf(comType), com)) PoolOf(comType).push_back(com);
    if (com->IsActiveAndEnabled()) com->SetVisble(false);
}

Ref<UIComponet> UIManagerOld::GetCom(UIComType comType) {
    std::vector<Ref<UIComponet>>& pool = PoolOf(comType);
    if (pool.empty()) return nullptr;
    const Ref<UIComponet> item = pool.back();
    pool.pop_back();
    return item;
}

void UIManagerOld::PreloadCom(UIComType comType, int count) {
    // With 2 waiting and a `count` of 5 it makes 3; with 5 or more waiting it makes none.
    for (int held = GetComCountInPool(comType); held < count; ++held) {
        UIContent::Instance().CreateComInstance(comType)->Recycle();
    }
}

}  // namespace game
