/*
 * Gives one pooled text its look and runs its short life over a fighter. Activate turns the kind
 * into an offset, colour, size and prefix through LookOf, places the text relative to the target,
 * then lets Crit start the tweens. When the last tween completes, Park hands the object back to
 * the pool, so the same component is activated again and again and Activate has to set up the
 * text, colour, font size, scale and position for each use.
 */
#include "screens/battle/floating_text/attack_info_entity.h"

#include "combat/entity/base_info.h"
#include "engine/animation/widget_tweens.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "foundation/pools/object_pool.h"
#include "foundation/tables/game_config.h"
#include "foundation/util/tools.h"
#include "screens/battle/bars/overhead.h"

namespace game {
namespace {

constexpr float kAnchorHeight = 2;
constexpr float kFontShare = 0.7f;
constexpr float kPopSeconds = 0.2f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kRise = 40;

constexpr Color kYellow{1, 0.9215686f, 0.0156863f};
constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};

/// How a text starts out, on the reference screen.
struct Look {
    int font;
    Vec2 offset{};
    Color color = kWhite;
    const char* prefix = "";
    float scale = 0.8f;
};

// Draws a general offset first, which the cases then keep or replace. Green, RedAttack, Blue and
// Miss keep it whole, Critical keeps only its x.
Look LookOf(AttackInfoType type, int font, bool isRight) {
    Look look{font};
    look.offset.y = 100 + Random::Range(0.f, 50.f);
    look.offset.x = Random::Range(20.f, 30.f);
    look.offset.x *= static_cast<float>(Tools::RandomZF());
    switch (type) {
        case AttackInfoType::Defalut: look.offset = {}; break;
        case AttackInfoType::WhiteAttack:
            // The one kind that reads `isRight`: 10 to 66 to the right, or as far to the left.
            look.offset.x = Random::Range(10.f, 66.f) * (isRight ? 1.f : -1.f);
            // Either 80 to 130 or 130 to 180 up.
            look.offset.y = 80 + (Tools::RandomBool(0.5f) ? Random::Range(0.f, 50.f) : Random::Range(50.f, 100.f));
            look.font = 60;
            break;
        case AttackInfoType::Critical:
            look.color = kYellow;
            look.scale = 1.5f;
            // From 50 + 30 * 3 = 140 up to 50 + 30 * 5.5 = 215.
            look.offset.y = 50 + 30 * Random::Range(3.f, 5.5f);
            break;
        case AttackInfoType::Green:
            look.color = kGreen;
            look.prefix = "+";
            break;
        case AttackInfoType::RedAttack:
        case AttackInfoType::Blue:
            look.color = kRed;
            look.prefix = "-";
            break;
        case AttackInfoType::Miss: break;
        case AttackInfoType::BuffActive:
            look.offset = {0, 180};
            look.font = 40;
            break;
    }
    return look;
}

// Only a message that parses as a number is shortened; a word such as "miss" passes through
// unchanged.
std::string Shortened(const std::string& message) {
    const std::optional<double> number = TryParseDouble(message);
    return number ? Tools::ValueChange(*number, 1, true) : message;
}

}  // namespace

REGISTER_COMPONENT(AttackInfoEntity);

void AttackInfoEntity::Awake() {
    atkText = Object()->At<Text>("Text");
    Object()->SetLocalRotation({});
    Object()->SetLocalScale(Vec3(1));
}

void AttackInfoEntity::Activate(Type type, Ref<BaseInfo> target, const std::string& msg, float, int font,
                                bool isRight) {
    // With no fighter to stand over, the object goes straight back to the pool and no tween
    // starts.
    if (!target) return Park();
    index = type;
    targetInfo = target;

    const Look look = LookOf(index, font, isRight);
    // The prefix is added after shortening, so that the parse sees the bare message.
    message = look.prefix + Shortened(msg);
    atkText->SetText(message);
    atkText->SetColor(look.color);
    // With WidthScaling at 100, a font of 60 becomes 60 * 0.7 = 42.
    atkText->SetFontSize(RoundToInt(GameConfig::WidthScaling * 0.01f * static_cast<float>(look.font) * kFontShare));
    // Crit scales from here to 1, so a critical text shrinks from 1.5 while the others grow from
    // 0.8.
    Object()->SetLocalScale(Vec3(look.scale));
    screenOnEntityPosition = {look.offset.x, look.offset.y * GameConfig::HeightScaling * 0.01f};
    // Has to come before Crit, which reads the local y to work out where the rise ends.
    UpdatePositionOnScreenEntity();
    Crit();
}

void AttackInfoEntity::UpdatePositionOnScreenEntity() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 anchor = overhead::CanvasPoint(*camera, *targetInfo->Object(), kAnchorHeight);
    Object()->SetLocalPosition({anchor + screenOnEntityPosition, 0});
}

// The pop takes the first 0.2 s; the rise and the fade then run together from 0.2 to 0.6 s.
// Parking hangs on the rise, which ends along with the fade.
void AttackInfoEntity::Crit() {
    Tweens::Scale(Object(), 1.f, kPopSeconds).SetEase(Ease::OutBack);
    Tweens::Fade(atkText, 0, kFadeSeconds).SetDelay(kPopSeconds);
    Tweens::LocalMoveY(Object(), Object()->LocalPosition().y + kRise, kFadeSeconds)
        .SetDelay(kPopSeconds)
        .OnComplete({this, &AttackInfoEntity::Park});
}

void AttackInfoEntity::Park() { ObjectPool::Instance().SetObject(kPoolKey, Object(), true); }

}  // namespace game
