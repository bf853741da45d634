/*
 * Holds the display steps that fashion screens share: bonus labels, the special effect text and
 * the hero's turnable preview. The functions keep no state of their own and write to the widgets
 * they are given.
 */
#include "progression/fashion/fashion_display.h"

#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "progression/previews/model_rot.h"
#include "progression/previews/model_show_manager.h"

namespace game::FashionDisplay {

void ShowBonuses(const FashionConfig& config, const std::array<Ref<Text>, FashionConfig::kBonusCount>& labels) {
    for (int index = 0; const Ref<Text>& label : labels) {
        const Shared<EquipDataItem> bonus = config.Bonus(index++);
        // Set both ways, because a label may have been hidden for an earlier fashion.
        label->Object()->SetActive(static_cast<bool>(bonus));
        if (!bonus) continue;
        const EquipDataentryTxt& entry = *bonus->dataentryTxt;
        // At most one decimal is written: 30 gives "+30", and 12.5 on a percentage attribute gives
        // "+12.5%".
        label->SetText(Format("{0} +{1:0.#}{2}", Localised(entry.showName), bonus->value, entry.isPercent ? "%" : ""));
    }
}

std::string SpecialEffect(const FashionConfig& config) {
    if (config.type != FashionType::Body || config.Info <= 0) return {};
    return Localised(text::kSpecialEffect) + Localised(config.Info);
}

Shared<ModelShow> ShowHero(Ref<RawImage> image, Ref<ModelRot> modelRot) {
    const Shared<ModelShow> hero = ModelShowManager::Instance().ShowPlayModel();
    image->SetTexture(hero->renderTexture);
    modelRot->transformModel = hero->modelObject;
    const auto turn = [modelRot](const PointerData&) { modelRot->PointDownOnRawImagePlayer(); };
    // Assigning the whole list replaces earlier entries, so repeated calls for one image do not
    // stack up handlers.
    image->Object()->GetOrAddComponent<EventTrigger>()->entries = {{PointerEvent::Down, {modelRot, turn}}};
    return hero;
}

}  // namespace game::FashionDisplay
