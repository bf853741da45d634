#pragma once

#include "foundation/prelude.h"
#include "foundation/types/token_type.h"

namespace engine {
class Button;
}

namespace game {

/// Sends a shower of coins, diamonds or gems flying to the currency bar. The start button rests meanwhile.
class MainSceneFX : public Component {
public:
    static Ref<MainSceneFX> Instance() { return instance; }
    void Describe(Fields& fields) override;

    /// Does nothing if the bar shows no such counter.
    void AddCoinsFX(TokenType type);
    void ShowCoinsFX(TokenType type, Ref<SceneObject> start, Ref<SceneObject> end, int count);
    /// One icon's flight, which may outlive `start` and `end`.
    static Task CreateCion(TokenType type, Ref<SceneObject> start, Ref<SceneObject> end, int index);
    static void PlayScale(Ref<SceneObject> target);
    /// Gives the start button back after a while.
    Task MayOnClick();

private:
    void Awake() override;

    static inline Ref<MainSceneFX> instance;

    Ref<SceneObject> fxParent;  ///< Where the icons start.
    Ref<Button> StartGameBtn;
};

}  // namespace game
