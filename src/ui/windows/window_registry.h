#pragma once

#include <string>
#include <vector>

#include "ui/windows/ui_window_base.h"

namespace game {

/// Windows by the name of their object, oldest first under each name. One that has been destroyed counts as gone.
class WindowRegistry {
public:
    using Windows = std::vector<Ref<UIWindowBase>>;

    void Add(Ref<UIWindowBase> ui) { byName[ui->Object()->Name()].push_back(ui); }
    /// Returns whether it was listed. Its name stays known.
    bool Remove(Ref<UIWindowBase> ui);
    void Clear() { byName.Clear(); }

    bool Knows(const std::string& name) const { return byName.Contains(name); }
    bool Has(Ref<UIWindowBase> ui) const { return ui && Contains(Named(ui->Object()->Name()), ui); }
    Ref<UIWindowBase> Latest(const std::string& name) const;
    // Snapshots, safe to walk while windows open and close.
    Windows Named(const std::string& name) const;
    Windows All() const;

private:
    OrderedMap<std::string, Windows> byName;
};

}  // namespace game
