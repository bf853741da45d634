/*
 * Builds the widget tweens on `To` and `Number`, giving each the widget as target and closures
 * that read and write one of its properties. `Type` is the exception in kind: it tweens a count of
 * characters and rebuilds the label's text from that count, with helpers that step over markup
 * tags.
 */
#include "engine/animation/widget_tweens.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace engine::Tweens {
namespace {

// Movement is stopped at each step, not just once, so that the view's own scrolling can't carry on
// against the tween.
Tween Scroll(Ref<ScrollView> view, Axis axis, float position, float seconds) {
    const auto set = [=](float now) {
        view->StopMovement();
        view->SetNormalizedPosition(axis, now);
    };
    return To(
        *view, [=] { return view->NormalizedPosition(axis); }, set, position, seconds);
}

/// The length of the markup tag that `text` starts with, or 0.
std::size_t TagLength(std::u32string_view text) {
    for (const std::u32string_view opening : {U"<color=", U"<size=", U"</color>", U"</size>"}) {
        // "<color=red>Hi" gives 11. If the '>' is missing, `find` returns `npos` and adding 1
        // wraps to 0, so the text counts as plain characters.
        if (text.starts_with(opening)) return text.find('>') + 1;
    }
    return 0;
}

/// The first `count` characters, with all the tags so that those stay balanced.
std::string Beginning(std::u32string_view text, int count) {
    std::u32string kept;
    while (!text.empty()) {
        const std::size_t tag = TagLength(text);
        const std::size_t piece = std::max<std::size_t>(tag, 1);
        // `count` goes down only for characters, as a tag ends the test early. For
        // "<color=red>Hi</color>" and a count of 1 this keeps "<color=red>H</color>". The loop
        // runs on past the last shown character to collect the remaining tags.
        if (tag > 0 || count-- > 0) kept += text.substr(0, piece);
        text.remove_prefix(piece);
    }
    return EncodeUtf8(kept);
}

// A beginning of 0 characters consists of the tags alone, so the difference is what gets typed: 21
// - 19 = 2 for "<color=red>Hi</color>".
float CharacterCount(std::u32string_view text) {
    return static_cast<float>(text.size() - DecodeUtf8(Beginning(text, 0)).size());
}

}  // namespace

Tween Colorize(Ref<Graphic> graphic, Color end, float seconds) {
    return To(
        *graphic, [=] { return graphic->GetColor(); }, [=](Color now) { graphic->SetColor(now); }, end, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return To(
        *graphic, [=] { return graphic->GetColor().a; }, [=](float now) { graphic->SetAlpha(now); }, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return To(
        *group, [=] { return group->alpha; }, [=](float now) { group->alpha = now; }, alpha, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
    return To(
        *image, [=] { return image->FillAmount(); }, [=](float now) { image->SetFillAmount(now); }, amount, seconds);
}

Tween Slide(Ref<Slider> slider, float value, float seconds) {
    return To(
        *slider, [=] { return slider->Value(); }, [=](float now) { slider->SetValue(now); }, value, seconds);
}

Tween AnchoredMove(Ref<RectTransform> rectangle, Vec2 end, float seconds) {
    return To(
        *rectangle, [=] { return rectangle->AnchoredPosition(); },
        [=](Vec2 now) { rectangle->SetAnchoredPosition(now); }, end, seconds);
}

Tween Resize(Ref<RectTransform> rectangle, Vec2 sizeDelta, float seconds) {
    return To(
        *rectangle, [=] { return rectangle->SizeDelta(); }, [=](Vec2 now) { rectangle->SetSizeDelta(now); }, sizeDelta,
        seconds);
}

Tween ScrollHorizontally(Ref<ScrollView> view, float position, float seconds) {
    return Scroll(view, kHorizontal, position, seconds);
}

Tween ScrollVertically(Ref<ScrollView> view, float position, float seconds) {
    return Scroll(view, kVertical, position, seconds);
}

Tween Type(Ref<Text> label, std::string text, float seconds) {
    const std::u32string characters = DecodeUtf8(text);
    // Works on decoded code points, so a cut can't split a UTF-8 sequence. The text is built anew
    // from the start at each step, with 2.6 shown as 3 characters.
    const auto show = [=](float count) { label->SetText(Beginning(characters, RoundToInt(count))); };
    return Number(*label, 0, CharacterCount(characters), seconds, show).SetEase(Ease::Linear);
}

}  // namespace engine::Tweens
