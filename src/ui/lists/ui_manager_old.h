#pragma once

#include <map>
#include <vector>

#include "ui/lists/ui_componet.h"

namespace game {

/// Holds the templates and the pools of the `UIComponet` items. It outlives scenes, so it also hosts tasks that must.
class UIManagerOld : public Component {
public:
    static UIManagerOld& Instance();
    /// The next `Instance` is a new one.
    static void Clear() { instance = nullptr; }

    /// The start-up step: binds the kinds, then goes on with `action`.
    void Init(Action<> action = {});
    void SetupUiCamera(Action<> action = {});
    void Build() {}
    void LoadUISprite(Action<> complete) { complete(); }
    void ReleaseAssect() {}

    /// A new copy of the kind's template.
    Ref<SceneObject> CreateComRes(UIComType comType) const;

    // An item that waits in a pool stays where it is, and leaves the pool if it is destroyed with its screen.
    void RecyleCom(UIComType comType, Ref<UIComponet> com);
    bool HaveCom(UIComType comType) { return GetComCountInPool(comType) > 0; }
    int GetComCountInPool(UIComType comType) { return Count(PoolOf(comType)); }
    /// The last one recycled, or nothing.
    Ref<UIComponet> GetCom(UIComType comType);
    /// Fills the pool up to `count`.
    void PreloadCom(UIComType comType, int count);

private:
    friend class UIContent;

    std::vector<Ref<UIComponet>>& PoolOf(UIComType comType);

    static inline Ref<UIManagerOld> instance;
    std::map<UIComType, std::vector<Ref<UIComponet>>> _dicComPool;
    std::map<UIComType, Ref<SceneObject>> _dicComs;
    Ref<SceneObject> _comPool;
};

}  // namespace game
