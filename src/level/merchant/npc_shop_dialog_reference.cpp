/*
 * Lists the merchant window's widgets and sprites as named fields, with no logic of its own. The
 * window's Describe names the list of equipment cells, and each cell has a Describe for its own
 * parts.
 */
#include "level/merchant/npc_shop_dialog_reference.h"

#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "playerdata/cells/settle_accounts_item.h"

namespace game {

REGISTER_COMPONENT(NpcShopDialogReference);

void NpcShopDialogEquipItems::Describe(Fields& fields) {
    // The key is a plain string, so renaming the member does not rename it; the same goes for the
    // keys below.
    fields("equipItem", equipItem);
    fields("btn", btn);
    fields("btnicon", btnicon);
    fields("btnText", btnText);
}

void NpcShopDialogReference::Describe(Fields& fields) {
    fields("npcName", npcName);
    fields("npcMessage", npcMessage);
    fields("closeBtn", closeBtn);
    fields("adBtn", adBtn);
    fields("adBtnText", adBtnText);
    fields("adTimes", adTimes);
    fields("diamondAdBtn", diamondAdBtn);
    fields("diamondAdBtnText", diamondAdBtnText);
    fields("equipItems", equipItems);
    fields("buffItems", buffItems);
    fields("headImage", headImage);
    fields("heraImages", heraImages);
    fields("diamondIcon", diamondIcon);
    fields("goldIcon", goldIcon);
    fields("adIcon", adIcon);
}

}  // namespace game
