#pragma once

#include "foundation/prelude.h"
#include "screens/widgets_fwd.h"

namespace game {

class BuffInfo;
class BuffTipsUIWindow;

/// Shows the newly gained buffs one after another.
class BuffTipsDialog : public Component {
public:
    /// Starts with the buffs that the level has collected, and drops any that still waited.
    void AfterShow();
    void ShowBuff(const Shared<BuffInfo>& buffInfo);
    /// Goes on to the next buff, or closes the window.
    void Hide();

private:
    void Awake() override;
    void ShowNext();
    void Finish();
    /// `step`, unless the window has been closed or opened anew by the time it is due.
    Action<> InThisOpening(void (BuffTipsDialog::*step)());

    Ref<BuffTipsUIWindow> window;
    Ref<Text> _buffNameTxt;
    Ref<Text> _tipsTxt;
    Ref<Image> _icon;
    Ref<Image> _dikuang1;                      ///< The icon's frame.
    Ref<Image> _dikuang2;                      ///< The band behind it all.
    std::vector<Shared<BuffInfo>> m_tempList;  ///< The first is the one that is shown.
    int openings = 0;
};

}  // namespace game
