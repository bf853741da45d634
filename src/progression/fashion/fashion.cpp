/*
 * Fills the details panel from one fashion and puts the hero's preview in its image. The fashion
 * itself reaches the hero through a broadcast, which is undone by a reset broadcast when the panel
 * is disabled. UpdateUI needs a non-null config, as it dereferences it at once.
 */
#include "progression/fashion/fashion.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "progression/fashion/fashion_display.h"
#include "progression/fashion/fashion_item.h"
#include "progression/previews/model_rot.h"

namespace game {

REGISTER_COMPONENT(Fashion);

void Fashion::Describe(Fields& fields) {
    fields("modelRot", modelRot);
    fields("rawImageModel", rawImageModel);
    fields("imageIcon", imageIcon);
    fields("textTitle", textTitle);
    fields("textActive", textActive);
    fields("textProperty1", textProperty1);
    fields("textProperty2", textProperty2);
    fields("textProperty3", textProperty3);
    fields("textProperty4", textProperty4);
    fields("textProperty5", textProperty5);
    fields("textDescription", textDescription);
}

void Fashion::UpdateUI(Shared<FashionConfig> fashionConfig) {
    const FashionConfig& config = *fashionConfig;
    imageIcon->SetSprite(ResMgr::LoadAsset<Sprite>(config.IconAddress()));
    textTitle->SetText(Localised(config.nameKey));
    textDescription->SetText(Localised(text::kFashionSource) + Localised(config.source));
    textActive->SetText(Localised(text::kBonusWhileOwned));
    FashionDisplay::ShowBonuses(config, {textProperty1, textProperty2, textProperty3, textProperty4});
    // This label is not hidden when there is no effect; the empty text clears what an earlier
    // fashion left there.
    textProperty5->SetText(FashionDisplay::SpecialEffect(config));
    FashionDisplay::ShowHero(rawImageModel, modelRot);
    // ShowHero is not told which fashion to show, so this event is what carries it.
    EventCenter::Broadcast(MyEventType::FashionWearPreview, fashionConfig);
}

void Fashion::OnDisable() {
    EventCenter::Broadcast(MyEventType::FashionWearPreviewReset);
    // The selection is held in static members, so the wardrobe's marker can be cleared without
    // knowing its row.
    FashionItem::ClearSelected();
}

}  // namespace game
