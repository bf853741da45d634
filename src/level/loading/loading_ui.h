#pragma once

#include "foundation/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// What the loading scene shows: a picture, a spinner, a caption with growing dots and a download's progress.
class LoadingUI : public Component {
public:
    /// There is one only while the loading scene is up.
    static inline Ref<LoadingUI> Instance;

    void Describe(Fields& fields) override;

    void UpdateProgress(int percent);
    void ShowIcon(bool show);
    void SetBgSprite(int chapter);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ShowProgress(std::string text);

    Ref<SceneObject> tranProgress;  ///< The spinner.
    Ref<Text> m_pProgress;
    Ref<SceneObject> effect;  ///< Sits on the percentage.
    Ref<SceneObject> objEff;
    Ref<Text> txtLoading;
    Ref<Image> imgMask;
    Ref<Image> bgImage;
    Ref<Image> icon;

    float fInterval = 0;  ///< Seconds since the last dot.
    int iDotCount = 0;
};

}  // namespace game
