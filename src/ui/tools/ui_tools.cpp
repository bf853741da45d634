/*
 * Small stateless helpers for widgets: graying, copying placement, rolling numbers, and loading
 * pictures and items. Loading goes through one lookup that yields null for a missing resource, so
 * callers of the load functions have to be ready for null.
 */
#include "ui/tools/ui_tools.h"

#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/effects/ui_effect_data.h"

namespace game {
namespace {

constexpr const char* kPlaceholder = "UI/Placeholder.png";
constexpr float kRollSeconds = 1;

template <class T>
Shared<T> ResourceOrNothing(const std::string& path) {
    // The existence check needs the folder in the path, while `LoadResource` takes the path
    // without it.
    return Assets::Exists("Resources/" + path) ? Assets::LoadResource<Asset>(path).As<T>() : nullptr;
}

}  // namespace

void UIToolsOld::SetGray(Ref<Button> btn, bool isTrue) {
    // Only images are looked up, so the button's texts keep their look.
    for (const Ref<Image>& image : btn->Object()->GetComponentsInChildren<Image>(Among::All)) SetGray(image, isTrue);
}

void UIToolsOld::SetGray(Ref<Graphic> graphic, bool isTrue) {
    // The previous material is not kept; turning gray off sets none.
    graphic->SetMaterial(isTrue ? UIEffectData::Instance().GrayMat : nullptr);
}

void UIToolsOld::CopyRectTransformParam(Ref<RectTransform> target, Ref<RectTransform> refer) {
    target->SetPlacement(refer->GetPlacement());
    // Placement is relative to the parent, so world position and rotation follow it to line the
    // two up under different parents. The scale stays local.
    target->Object()->SetPosition(refer->Object()->Position());
    target->Object()->SetRotation(refer->Object()->Rotation());
    target->Object()->SetLocalScale(refer->Object()->LocalScale());
}

void UIToolsOld::TextRoll(const Sequence& mScoreSequence, float& oldValue, float newValue, Ref<Text> text,
                          Action<> callBack) {
    // Rounds down, so 99.9 still shows 99 and a rising number is not shown before it is reached.
    const auto show = [text](float value) { text->SetText(ToText(TruncateToInt64(std::floor(value)))); };
    mScoreSequence.Append(Tweens::Number(text, oldValue, newValue, kRollSeconds, show).OnComplete(callBack));
    // Moves on at once, not when the roll ends, so that a next call starts where this one stops:
    // after 100 to 250, a roll to 300 begins at 250.
    oldValue = newValue;
}

std::string UIToolsOld::SetTxtColor(const std::string& color, const std::string& txtContent) {
    return "<color=" + color + ">" + txtContent + "</color>";
}

float UIToolsOld::GetStringTime(std::string_view str, float time) {
    // Counts UTF-16 units, so a character outside the basic plane, such as many emoji, counts
    // twice.
    return static_cast<float>(Utf16Length(str)) * time;
}

Shared<Sprite> UIToolsOld::LoadSprite(const std::string& path) { return ResourceOrNothing<Sprite>(path); }
Shared<Texture> UIToolsOld::LoadTexture2D(const std::string& path) { return ResourceOrNothing<Texture>(path); }

// Drops only this image's hold on its sprite; other holders keep theirs.
void UIToolsOld::UnloadTexture(Ref<Image> img) { img->SetSprite(LoadSprite(kPlaceholder)); }
void UIToolsOld::UnloadTexture(Ref<RawImage> img) { img->SetTexture(LoadTexture2D(kPlaceholder)); }

Ref<SceneObject> UITools::CreateUiItem(const std::string& l_gameObjectName, Ref<SceneObject> l_parent) {
    const Shared<Template> original = ResourceOrNothing<Template>(l_gameObjectName);
    if (!original) {
        Log::Error("CreateItem error dont find :" + l_gameObjectName);
        return nullptr;
    }
    const Ref<SceneObject> item = Instantiate(original->Root(), l_parent);
    // The item is named after the full path it was loaded by, folders included.
    item->SetName(l_gameObjectName);
    item->SetLocalScale(Vec3(1));
    return item;
}

}  // namespace game
