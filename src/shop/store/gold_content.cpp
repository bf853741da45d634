/*
 * Prices the piles of gold and sells them. `UpdateShow` works out the amounts and keeps them in
 * `goldsNum`, from which `OnClickButton` grants, so it has to run before a pile is bought. The
 * first pile goes for a video while the day's allowance lasts, and for diamonds after that.
 */
#include "shop/store/gold_content.h"

#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/util/tools.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/offline/off_line_config.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/ads/video_offers.h"
#include "shop/daily_allowance.h"
#include "shop/purchases/buying.h"
#include "shop/shop_texts.h"

namespace game {

REGISTER_COMPONENT(GoldContent);

namespace {

constexpr DailyAllowance kVideos{"VideoCount_PileOfGolds", 5};

Shared<OffLineConfig> Piles() { return ContentHelp::FindDicOffLineConfig(OffLineConfig::kRow); }

}  // namespace

int GoldContent::PileGold(int index) {
    // The table gives hours: 1.5 becomes 5400 seconds.
    const int seconds = RoundToInt(Piles()->buyGildTime.at(index) * kSecondsPerHour);
    return Account().GetOffLineAwardNum(seconds, ItemTools::JinBi);
}

int GoldContent::PilePrice(int index) { return Piles()->buyGoldPrice.at(index); }

void GoldContent::Describe(Fields& fields) {
    fields("awardText", awardText);
    fields("priceText", priceText);
    fields("btn_video", btn_video);
    fields("btn_diams", btn_diams);
    fields("txt_count", txt_count);
    fields.Method("OnClickButton", this, &GoldContent::OnClickButton);
}

void GoldContent::UpdateShow() {
    UpdateView();
    // The amounts are appended below, so without this the low indices would keep the figures of
    // the first call.
    goldsNum.clear();
    for (int index = 0; index < Count(awardText); ++index) {
        goldsNum.push_back(PileGold(index));
        awardText.at(index)->SetText(Tools::ValueChange(goldsNum.back()));
        priceText.at(index)->SetText(ToText(PilePrice(index)));
    }
}

void GoldContent::UpdateView() {
    const bool isVideo = shop::OffersVideo(kVideos);
    btn_video->SetActive(isVideo);
    btn_diams->SetActive(!isVideo);
    txt_count->SetText(isVideo ? Localised(text::kRemaining) + ":" + kVideos.Fraction() : "");
}

void GoldContent::OnClickButton(int index) {
    PlayClick();
    // With no video on offer, the first pile falls through to the diamond branch like the others.
    if (index == 0 && shop::OffersVideo(kVideos)) {
        // `left` is read at the tap, not when the video ends: with 3 left at the tap, the callback
        // stores 2, whatever the counter says by then.
        const Action<> watched(this, [this, index, left = kVideos.Left()] {
            kVideos.SetLeft(left - 1);
            UpdateView();
            Grant(index);
        });
        SDKManager::ADMgr->PlayForReward(ADLocation::PileOfGolds, watched);
    } else if (Account().UseDiamond(PilePrice(index), UseDiamondTo::StoreBuyGold, true)) {
        Grant(index);
    }
}

void GoldContent::Grant(int index) {
    // Takes the amount on display. Working it out again here could give another figure if the
    // player has progressed since.
    shop::GrantCurrency(ItemTools::JinBi, goldsNum.at(index), ToText(MoneyFrom::StoreDiamondBuy));
}

}  // namespace game
