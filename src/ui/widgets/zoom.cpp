/*
 * Sets the object's scale from `GameConfig::WidthScaling`, in hundredths, when enabled, at the
 * start or both; 50 halves `defalutScale`.
 */
#include "ui/widgets/zoom.h"

#include "foundation/tables/game_config.h"

namespace game {

REGISTER_COMPONENT(Zoom);

void Zoom::Describe(Fields& fields) {
    fields("defalutScale", defalutScale);
    fields("onEnable", onEnable);
    fields("onStart", onStart);
}

void Zoom::OnEnable() {
    if (onEnable) Apply();
}

void Zoom::Start() {
    if (onStart) Apply();
}

void Zoom::Apply() { Object()->SetLocalScale(defalutScale * (GameConfig::WidthScaling * 0.01f)); }

}  // namespace game
