#pragma once

#include "foundation/prelude.h"

namespace game {

/// Starts the social service and tells it that the game is in use. Nobody logs in to it.
class SocialSdkManager : public Component {
public:
    static Ref<SocialSdkManager> Create();
    void Init();

    bool IsLoginComplete() const { return !UserID.empty() && !UserName.empty(); }
    bool m_isOnLogin() const { return _isOnLogin; }
    void Login() {}
    void AuthCallback(const Json& /*result*/) {}
    void GetUserInfo() {}
    void __SetUsetInfo(const std::string& /*userID*/, const std::string& /*userName*/) {}

    std::string UserID;
    std::string UserName;

private:
    void OnInitialised();
    void OnShownChanged(bool isGameShown);

    bool _isOnLogin = false;
};

}  // namespace game
