/*
 * Draws a buff on a card and turns a click on it into a pick. UpdateInfo stores the offer, draws
 * it through UpdateUI and sets up the click; OnClick hands the name to the window and moves it on.
 * An object holds only the offer and references into the card, which is why the const methods can
 * still change what is shown.
 */
#include "screens/battle/buff_choice/buff_item.h"

#include "combat/buffs/buff_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/battle/buff_choice/buff_ui_window.h"
#include "screens/sprites.h"

namespace game {
namespace {

constexpr const char* kHeaderPicture = "UIAssets/BuffPanel/buff_img_{0}_1.png";
constexpr const char* kCardPicture = "UIAssets/BuffPanel/buff_img_{0}_2.png";
// Quality 3, for example, uses the pictures numbered 5.
constexpr int kPictureOffset = 2;  ///< From a quality to its pictures' number.
constexpr int kBestQuality = 3;
constexpr float kPickGuardSeconds = 0.3f;

void Paint(Image& image, Shared<Sprite> sprite) {
    image.SetSprite(std::move(sprite));
    image.SetColor(kWhite);
}

}  // namespace

// The parts fetched with Find are optional and are tested before each use.
BuffItem::BuffItem(Ref<SceneObject> card, GetBuff getBuff)
    : getBuff(std::move(getBuff)),
      item(card),
      effect(card->At("FX_buff_jinse_tx")),
      effect_sb(card->Find("FX_buff_jinse_sb")),
      effectLevel(card->Find("Effect")),
      bg(card->At<Image>("bg")),
      bgHeader(card->At<Image>("bg/header")),
      icon(card->At<Image>("icon")),
      mask(card->Find("Mask")),
      txt(card->At<Text>("Info/InfoText")),
      nameTxt(card->At<Text>("NameText")),
      btn(card->GetComponent<Button>()) {}

void BuffItem::UpdateInfo(const GetBuff& getBuff, Action<int> callBack, int index, bool overrideBtn) {
    this->getBuff = getBuff;
    // Cards are used again for each offer; without this, old clicks would pile up and fire too.
    RemoveClick();
    item->SetActive(true);
    if (mask) mask->SetActive(false);
    UpdateUI(BuffManager::GetBuffInfo(getBuff.buffName));
    if (callBack) btn->onClick += [callBack, index] { callBack(index); };
    // The click keeps its own copy, taken after getBuff was set, so it picks the buff that was
    // offered here.
    if (!overrideBtn) btn->onClick += [card = *this] { card.OnClick(); };
}

void BuffItem::UpdateUI(const Shared<BuffInfo>& buffInfo) const {
    txt->SetText(buffInfo->GetDisplayInfo());
    nameTxt->SetText(buffInfo->GradedName());
    Paint(*bg, LoadSprite(kCardPicture, buffInfo->Quality + kPictureOffset));
    Paint(*bgHeader, LoadSprite(kHeaderPicture, buffInfo->Quality + kPictureOffset));
    Paint(*icon, LoadSprite(buffInfo->IconAddress()));
    ShowDoubleGlow(false);
    effect->SetActive(buffInfo->Quality == kBestQuality);
    if (!effectLevel) return;
    for (const Ref<SceneObject>& highlight : effectLevel->Children()) highlight->SetActive(false);
}

void BuffItem::OnClick() const {
    const Ref<BuffUIWindow> window = BuffUIWindow::Instance();
    if (window->IsOnClickVideo || window->IsLeaving()) return;
    Log::Info("选择buff：" + getBuff.buffName);
    window->GuardCards(kPickGuardSeconds);
    // The pick has to be in the list before HideWindow, since the double power is worked out from
    // the last entry.
    window->AddSelectionBuff(getBuff.buffName);
    ShowSelectEffect();
    window->HideWindow();
    RemoveClick();
}

// Switching it on puts out the best-quality glow. Switching it off does not bring that back;
// UpdateUI decides on it anew.
void BuffItem::ShowDoubleGlow(bool show) const {
    if (effect_sb) effect_sb->SetActive(show);
    if (show) effect->SetActive(false);
}

void BuffItem::ShowHighlight(bool show) const {
    // Children are counted from 0, so quality 1 lights child 0. The quality is that of the stored
    // offer, not of a buff drawn since by UpdateUI.
    if (effectLevel) effectLevel->Child(getBuff.quality() - 1)->SetActive(show);
}

void BuffItem::RemoveClick() const { btn->onClick.Clear(); }

void BuffItem::Hide() const {
    item->SetActive(false);
    effect->SetActive(false);
    ShowDoubleGlow(false);
    ShowHighlight(false);
}

}  // namespace game
