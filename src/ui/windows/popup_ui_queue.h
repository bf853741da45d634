#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "foundation/prelude.h"
#include "foundation/singletons/singleton.h"

namespace game {

/// Opens windows one after another, each only when no window is showing. The main scene drives it.
class PopupUIQueue : public Singleton<PopupUIQueue> {
public:
    template <class T>
    void AddQueue() {
        AddQueue(ClassName<T>());
    }
    /// The window gets the values in `OnOpen(objs)`.
    template <class T>
    void AddQueue(const Args& param) {
        AddQueue(ClassName<T>(), param);
    }
    /// A window that is waiting already is refused with an error line.
    void AddQueue(const std::string& name, std::optional<Args> param = std::nullopt);
    bool IsEmpty() const { return vecPopupInfos.empty(); }

    /// Once a frame.
    void Update();

private:
    /// A window that waits to open, with its arguments.
    struct PopupInfo {
        std::string strUIName;
        std::optional<Args> param;
    };

    std::set<std::string> dicPopupUI;  ///< The names that are waiting.
    float fDelay = 0;                  ///< Seconds since the last check.
    std::deque<PopupInfo> vecPopupInfos;
};

}  // namespace game
