/*
 * Keeps the quality level in the render system and the frame rate in the device's preferences,
 * from which it is copied to the engine. Separately, the component enlarges the background once at
 * its start.
 */
#include "ui/tools/resolution.h"

#include "engine/platform/preferences.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(Resolution);

namespace {

constexpr const char* kFrameRateKey = "targetFrameRate";
constexpr int kFrameRate = 60;
constexpr float kLogicStep = 0.02f;
constexpr float kBackgroundWidth = 900;

}  // namespace

void Resolution::SetQuality(EMQuality quality) {
    if (!Contains(EnumValues<EMQuality>(), quality)) return Log::Error(Format("Resolution:: 未处理画质 {0}", quality));
    // Must be stored before `ApplyFrameRate`, which reads it back.
    Preferences::SetInt(kFrameRateKey, kFrameRate);
    UpdateManager::LogicFrameTime = kLogicStep;
    // The enumerators are the render system's own level numbers, so `low` sets 5.
    RenderSystem::Get().qualityLevel = static_cast<int>(quality);
    ApplyFrameRate();
}

void Resolution::ApplyFrameRate() {
    Engine::Current().targetFrameRate = Preferences::GetInt(kFrameRateKey, kFrameRate);
}

Resolution::EMQuality Resolution::GetQuality() {
    // A level outside the three is pulled to the nearest: 2 reads as `low`, 9 as `high`.
    return Clamp(static_cast<EMQuality>(RenderSystem::Get().qualityLevel), EMQuality::low, EMQuality::high);
}

void Resolution::Describe(Fields& fields) {
    fields("canvasMainScene", canvasMainScene);
    fields("transformBG", transformBG);
}

void Resolution::Start() {
    if (!canvasMainScene) canvasMainScene = Scenes::FindComponent<Canvas>();
    const float scale = canvasMainScene->Rectangle()->SizeDelta().x / kBackgroundWidth;
    // A canvas 1080 wide gives 1.2 on both axes, which keeps the proportions; at 900 or less
    // nothing changes.
    if (scale > 1) transformBG->SetLocalScale({scale, scale, 1});
}

}  // namespace game
