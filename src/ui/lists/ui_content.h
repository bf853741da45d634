#pragma once

#include <map>
#include <string>

#include "ui/lists/ui_componet.h"

namespace game {

/// Knows how to make a new pooled item of each kind.
class UIContent {
public:
    using BuildComHandle = Ref<UIComponet> (*)(UIComType);

    static UIContent& Instance();

    void Init() {}
    void Build() {}
    /// The next `Instance` is a new one, which knows no kind.
    static void Clear() { instance = nullptr; }

    /// Loads the kind's template, whose root carries a `T`. A second binding is refused with an error line.
    template <class T = UIComponet>
    void BindCom(UIComType comType, const std::string& path) {
        Bind(comType, path, [](UIComType type) -> Ref<UIComponet> { return CreateComponet<T>(type); });
    }

    /// A new item, built and without a parent.
    template <class T>
    static Ref<T> CreateComponet(UIComType comType) {
        const Ref<T> item = Instantiated(comType)->GetComponent<T>();
        item->BuildCom(item, comType);
        return item;
    }

    /// Throws if the kind is not bound.
    Ref<UIComponet> CreateComInstance(UIComType comType) const;

private:
    static Ref<SceneObject> Instantiated(UIComType comType);
    void Bind(UIComType comType, const std::string& path, BuildComHandle build);

    static inline Shared<UIContent> instance;
    RESETS_STATIC_MEMBERS("UIContent", [] { instance = nullptr; });
    std::map<UIComType, BuildComHandle> _dicBuildComHandles;
};

}  // namespace game
