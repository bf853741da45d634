/*
 * Works out what a chest costs now, takes that cost and draws the contents. Now fixes the means of
 * payment, the key count and the table row; the price, icon, text and payment all follow from that
 * choice. The owner should call Draw after Pay has reported success, and ask Now for a fresh offer
 * afterwards, since keys and videos have changed.
 */
#include "shop/chests/chest_offer.h"

#include "engine/render/texture.h"
#include "equipment/manager/equip_manager.h"
#include "foundation/assets/res_mgr.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/rewards/award_info.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/ads/video_offers.h"
#include "shop/chests/store_box.h"
#include "shop/daily_allowance.h"
#include "shop/store/store_config.h"
#include "shop/store/store_dialog.h"

namespace game {

namespace {

constexpr DailyAllowance kVideos{"VideoCount_NormalChest", StoreDialog::ChestVideoCount};
constexpr int kTen = 10;

}  // namespace

ChestOffer ChestOffer::Now(ChestKind kind) {
    const bool isOrdinary = kind == ChestKind::Ordinary;
    ChestOffer offer;
    offer.kind = kind;
    offer.level = StoreDialog::GetBoxLevel(0);
    offer.storeConfig = isOrdinary ? StoreConfig::OrdinaryChest() : StoreConfig::AdvancedChest(offer.level);
    offer.needNum = isOrdinary ? 1 : StoreDialog::GetNeedNum(offer.level);
    offer.propInfo = Props().GetInfo(isOrdinary ? ItemTools::YaoShi1 : ItemTools::YaoShi2);
    // The null test must come before the count. This flag also guarantees that propInfo is set,
    // which CostIcon, CostText and Pay rely on.
    offer.isUseKey = kind != ChestKind::Ten && offer.propInfo && offer.propInfo->Number >= offer.needNum;
    // Keys come before videos: with one key and videos left, the ordinary chest takes the key.
    offer.isVideo = isOrdinary && !offer.isUseKey && shop::OffersVideo(kVideos);
    return offer;
}

int ChestOffer::Price() const {
    if (kind == ChestKind::Ten) return StoreDialog::GetTenBoxPrice(false);
    // An advanced chest costs BoxPrice_2 for each key it would need, so a need of 3 gives three
    // times that price.
    return kind == ChestKind::Ordinary ? StoreDialog::BoxPrice_1 : StoreDialog::BoxPrice_2 * needNum;
}

bool ChestOffer::IsAffordable() const { return isUseKey || isVideo || Account().UserDiamond() >= Price(); }

Shared<Sprite> ChestOffer::CostIcon() const {
    const std::string code = isUseKey ? propInfo->propType : ItemTools::ZuanShi;
    return ResMgr::LoadAsset<Sprite>(ItemTools::GetItemIcon_Path(ItemType::Prop, code));
}

std::string ChestOffer::CostText() const {
    if (isUseKey) return Format("{0}/{1}", propInfo->Number, needNum);
    return isVideo ? kVideos.Fraction() : ToText(Price());
}

void ChestOffer::Pay(Action<> paid) const {
    if (isUseKey) {
        Props().UseProp(propInfo, needNum);
        // The callback may replace this very offer, as the chest window does, so no member is read
        // after it.
        paid();
    } else if (isVideo) {
        SDKManager::ADMgr->PlayForReward(ADLocation::NormalChest, [paid] {
            // The video is counted before the callback, so an offer made inside it already sees
            // one fewer left.
            kVideos.Use();
            paid();
        });
    } else {
        // The reports have always booked the ordinary chest with the gold.
        const UseDiamondTo target =
            kind == ChestKind::Ordinary ? UseDiamondTo::StoreBuyGold : UseDiamondTo::StoreBuyBox;
        // A refused diamond payment ends here without a call, so nothing is drawn.
        if (Account().UseDiamond(Price(), target, true)) paid();
    }
}

Args ChestOffer::Draw() const {
    const int number = static_cast<int>(kind);
    // The second value's type depends on the kind: one award, one piece of equipment or a list.
    // The window reads it by the same kind, so the two must change together.
    if (kind == ChestKind::Ordinary) return {number, StoreBox::RangeBox1(storeConfig)};
    if (kind == ChestKind::Advanced) return {number, StoreBox::RangeBox2(storeConfig, level)};

    EquipList items;
    // The ten draws run inside one SaveOnceAfter call, so they are handled as a single batch.
    EquipManager::Instance().SaveOnceAfter([&] {
        while (Count(items) < kTen) items.push_back(StoreBox::RangeBox2(storeConfig, level));
    });
    return {number, items};
}

}  // namespace game
