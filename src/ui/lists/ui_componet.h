#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class UILoopList;

/// The kinds of pooled items. `UIManagerOld::SetupUiCamera` gives each its template, except the last.
NAMED_ENUM(UIComType, MessageItem, EquipItem, WarMakesItem, AchieventItem, FashionItem, ItemsPlane7days);

/// What a pooled item offers to the screen that shows it.
class IUIComponet {
public:
    virtual ~IUIComponet() = default;

    virtual bool IsVisble() const = 0;
    virtual UIComType ComType() const = 0;
    virtual Ref<SceneObject> ComGo() const = 0;
    virtual Ref<SceneObject> ComTran() const = 0;
    virtual bool IsLoadComplete() const = 0;
    virtual void Init() = 0;
    virtual void Recycle() = 0;
    virtual void UnloadTexture() = 0;
    virtual void SetVisble(bool isVisble) = 0;
    virtual void OnBtnClick(Ref<Button> btn) = 0;
};

/// Base of an item that is pooled by kind, such as a cell of a `UILoopList`.
class UIComponet : public Component, public IUIComponet {
public:
    /// The kind's last recycled item, as it was left, or else a new one; shown, and under `father`.
    /// Throws if the kind has no template, or its item is no `T`.
    template <class T = UIComponet>
    static Ref<T> CreateInstance(UIComType comType, Ref<SceneObject> father = nullptr) {
        return Any(Take(comType, father)).Get<Ref<T>>();
    }

    /// Makes `t` the object of this item, and runs `Init`.
    void BuildCom(Ref<Component> t, UIComType type, Ref<SceneObject> father = nullptr);

    bool IsVisble() const final { return ComGo()->IsActiveSelf(); }
    UIComType ComType() const final { return _comType; }
    /// Its own object until it has been built.
    Ref<SceneObject> ComGo() const final { return _comGo ? _comGo : Object(); }
    Ref<SceneObject> ComTran() const final { return ComGo(); }
    bool IsLoadComplete() const final { return isLoadComplete; }
    void SetVisble(bool isVisble) final { ComGo()->SetActive(isVisble); }
    Ref<RectTransform> RectTran();
    int DataIndex() const { return _dataIndex; }
    bool IsValidInLoopList() const { return _isValidInLoopList; }

    /// Once, when it is new.
    void Init() override {}
    /// Each time it is taken from the pool.
    virtual void ReUse() {}
    /// Gives it back to the pool, hidden.
    void Recycle() override;
    void UnloadTexture() override {}
    void OnBtnClick(Ref<Button>) override {}
    /// Fills it from one element of a list's data.
    virtual void UpdateDataItem(const Any& /*data*/) {}

    /// Moves it to the origin of `father`, unless that is its parent already.
    void Reposition(Ref<SceneObject> father);
    /// Takes the place of that element, or hides if there is none. Returns whether there is.
    bool SycnValidAndPositionInUILoopList(int index, const UILoopList& uiLoopList);

private:
    static Ref<UIComponet> Take(UIComType comType, Ref<SceneObject> father);

    Ref<SceneObject> _comGo;
    Ref<RectTransform> rectTran;
    UIComType _comType = UIComType::MessageItem;
    bool isLoadComplete = false;
    int _dataIndex = 0;
    bool _isValidInLoopList = false;
};

}  // namespace game
