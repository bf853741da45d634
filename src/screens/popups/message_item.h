#pragma once

#include "ui/lists/ui_componet.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class TimeManager;

/// One line of toast, which pops in, stays for a time and pops out.
class Messageitem : public UIComponet {
public:
    using Finished = Action<Ref<Messageitem>>;

    void Init() override;
    /// It counts as in use until it is shown again.
    void Recycle() override;

    /// A busy item starts over.
    void ShowMessageByAnim(const std::string& text, float seconds, Finished finished);
    void OnAnimShowEnd();
    bool IsCanUse() const { return _isCanUse; }

private:
    void PlayEnd();
    void RestartTimer(float seconds, Action<> then);

    Ref<Text> _txtMessage;
    Ref<Animator> _anim;  ///< May be absent.
    Finished callBack;
    bool _isCanUse = true;
    Shared<TimeManager> timeCom;
};

}  // namespace game
