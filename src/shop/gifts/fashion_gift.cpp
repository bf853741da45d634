/*
 * Fills the pager of fashion packs and handles its buttons. InitView keeps the boxes whose pack
 * still has a fashion to sell and lets InitFashionBoxs fill each one. The same box index picks the
 * video, texts, award cells, trial skin and StoreConfig::FashionPack, so these lists must share
 * one order. Buying ends in shop::Pay, while a trial hands the skin to LevelManager and starts a
 * level.
 */
#include "shop/gifts/fashion_gift.h"

#include "engine/animation/video_player.h"
#include "engine/widgets/text.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "progression/fashion/fashion_manager.h"
#include "shop/gifts/pack_cells.h"
#include "shop/purchases/buying.h"
#include "shop/purchases/product_config.h"
#include "shop/store/store_config.h"
#include "ui/input/scroll_view_group.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(FashionGift);

namespace {

// By box
constexpr std::array kVideos{"Video/video_XiXueGui", "Video/video_SiShen", "Video/video_NiuZai"};
constexpr std::array kTrialSkins{EMFashion::吸血鬼, EMFashion::死神, EMFashion::牛仔};

// A fashion's name holds its number as text. The type is tested first, so the names of other items
// never reach ParseInt.
bool IsNewFashion(const StoreConfig::Item& item) {
    return item.type == ItemType::Fashion && !FashionManager::Instance().IsHasFashion(ParseInt(item.name));
}

}  // namespace

void FashionGift::Describe(Fields& fields) {
    fields("FashionBoxs", FashionBoxs);
    fields("txt_Prices", txt_Prices);
    fields("txt_Names", txt_Names);
    fields("Awards_Fashion1", Awards_Fashion1);
    fields("Awards_Fashion2", Awards_Fashion2);
    fields("Awards_Fashion3", Awards_Fashion3);
    fields("FashionVideos", FashionVideos);
    fields("fashionScrollView", fashionScrollView);
    fields("toogles", toogles);
    fields("Toogles_Select", Toogles_Select);
    fields.Method("SelectBtn", this, &FashionGift::SelectBtn);
    fields.Method("OnClickBuyFashion", this, &FashionGift::OnClickBuyFashion);
    fields.Method("OnClickTrialFashion", this, &FashionGift::OnClickTrialFashion);
}

void FashionGift::Start() {
    for (int box = 0; box < Count(FashionVideos); ++box) {
        FashionVideos.at(box)->SetClip(ResMgr::LoadAsset<VideoClip>(kVideos.at(box)));
        FashionVideos.at(box)->Play();
    }
}

void FashionGift::OnDisable() {
    for (int box = 0; box < Count(FashionBoxs); ++box) {
        if (FashionBoxs.at(box)->IsActiveSelf()) FashionVideos.at(box)->Pause();
    }
}

void FashionGift::InitView() {
    int pages = 0;
    for (int box = 0; box < Count(FashionBoxs); ++box) {
        FashionBoxs.at(box)->SetActive(false);
        const Shared<StoreConfig> row = StoreConfig::FashionPack(box);
        // none_of is also true for a pack without items, so that is skipped too. One fashion not
        // yet owned is enough to keep a pack.
        if (std::ranges::none_of(row->Items(), IsNewFashion)) continue;
        InitFashionBoxs(box, *row);
        ++pages;
    }
    if (pages == 0) return Object()->SetActive(false);

    fashionScrollView->InitManager(pages, 0);
    // Markers count pages, not boxes: with pack 0 owned and two left, markers 0 and 1 show for
    // boxes 1 and 2. The list holds the lit dots, hence the step up to the parent.
    for (int page = 0; page < Count(Toogles_Select); ++page) Toogles_Select.at(page)->Parent()->SetActive(page < pages);
    toogles->SetActive(pages > 1);
}

void FashionGift::InitFashionBoxs(int box, const StoreConfig& row) {
    FashionBoxs.at(box)->SetActive(true);
    FashionVideos.at(box)->Play();
    txt_Prices.at(box)->SetText(ProductConfig::PriceText(row.productId));
    txt_Names.at(box)->SetText(Localised(row.describe));
    // The temporary array lives until ShowPack returns, so the reference to its element stays
    // valid.
    shop::ShowPack(std::array{Awards_Fashion1, Awards_Fashion2, Awards_Fashion3}.at(box), row);
}

void FashionGift::SelectBtn(int index) {
    // exchange stores the new page and returns the old one. The start value of -1 lets a first
    // call for page 0 through.
    if (std::exchange(m_cruuShowIndex, index) == index) return;
    for (int page = 0; page < Count(Toogles_Select); ++page) Toogles_Select.at(page)->SetActive(page == index);
}

void FashionGift::OnClickBuyFashion(int index) { shop::Pay(StoreConfig::FashionPack(index)->productId); }

void FashionGift::OnClickTrialFashion(int index) {
    PlayClick();
    FashionManager& fashions = FashionManager::Instance();
    LevelManager& levels = LevelManager::Instance();
    const Shared<FashionConfig> skin = fashions.GetConfig(static_cast<int>(kTrialSkins.at(index)));
    levels.fishionShow = skin;
    // Has to be read before WearFasion below, or it could pick up the trial skin instead of the
    // player's own.
    levels.beforWear = fashions.GetWearingFashionConfig(FashionType::Body);
    UIManager::CloseUIWindow("ChapterUIWindow");
    levels.StartLevel(1, Account().chapterDatas().at(1).chapterData.startLevel, LevelDifficulty::FashionShow, true);
    fashions.WearFasion(skin, false);
}

}  // namespace game
