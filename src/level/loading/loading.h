#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

class LoadingUI;

/// Runs the loading scene, through which every change of scene passes. The first pass also starts the game up.
class Loading : public Component {
public:
    void Describe(Fields& fields) override;

    /// Goes on with the start-up once the player has consented.
    void OnAfterPrivacy();

private:
    void Awake() override;
    void Start() override;

    void StartApp();
    void OnAfterNetWork();

    void StartEnterGame();
    void StartEnterLevel();
    void LoadLevel();
    void StartEnterMain();

    void LoadScene();
    Task LoadSceneAsync(std::string address);
    /// Runs before any object of the level's scene exists.
    void AnnounceLevel();

    static inline OrderedMap<int, bool> dicNeedPreload;  ///< Whether a chapter's effects are still to be loaded.
    static inline std::string strBeforSceneName;
    static inline std::string strCurSceneName;
    RESETS_STATIC_MEMBERS("Loading", [] {
        dicNeedPreload.Clear();
        strBeforSceneName.clear();
        strCurSceneName.clear();
    });

    Vec3 EditorCLD{-1};
    Ref<LoadingUI> loadingUI;
    bool bLoadConfigAsset = true;
};

}  // namespace game
