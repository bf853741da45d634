/*
 * Splits a boss's health into equal bars and shows one of them at a time, with a fill that jumps
 * and a second that trails behind it. Init subscribes UpdateHp to the boss's health changes and
 * shows the first bar. UpdateHp computes the fill and, once a bar is empty, calls SetLevel for the
 * next, which calls UpdateHp again; the two alternate until the bar fits the health or the last
 * one is used up and the item hides.
 */
#include "screens/battle/hud/boss_hp_item.h"

#include "actors/enemies/base_boss_entity.h"
#include "actors/enemies/boss_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "screens/sprites.h"

namespace game {
namespace {

constexpr const char* kFill = "UIAssets/GamePanel/game_img_{0}_1.png";
constexpr const char* kTrailingFill = "UIAssets/GamePanel/game_img_{0}_2.png";
constexpr const char* kPortrait = "UIAssets/GamePanel/BossHead/boss_head_{0}.png";
constexpr int kLastBarSet = 6;
constexpr int kSmallBossId = 1;
constexpr int kSmallBossBars = 3;
constexpr int kBigBossBars = 5;
constexpr float kTrailSeconds = 0.8f;

}  // namespace

REGISTER_COMPONENT(BossHpItem);

void BossHpItem::UISprite::GetSprite(int id, int level, int maxLevel) {
    this->level = level;
    // With 5 bars, level 1 uses set 10 and level 5 uses set 6. The background takes set - 1, the
    // very picture that the next bar will have as its fill.
    const int set = maxLevel - level + kLastBarSet;
    _curr = LoadSprite(kFill, set);
    _mask = LoadSprite(kTrailingFill, set);
    _bg = level >= maxLevel ? nullptr : LoadSprite(kFill, set - 1);
    _icon = LoadSprite(kPortrait, id);
}

void BossHpItem::Describe(Fields& fields) {
    fields("_levelText", _levelText);
    fields("_nameText", _nameText);
    fields("_iconImage", _iconImage);
    fields("_currI", _currI);
    fields("_maskI", _maskI);
    fields("_bgI", _bgI);
    fields("_currS", _currS);
    fields("_maskS", _maskS);
}

void BossHpItem::Init(Ref<BaseBossEntity> baseEntity, int id) {
    // Puts the level back to 0; otherwise SetLevel(1) would return early if the previous boss was
    // left on its first bar.
    uiSprite = {};
    this->id = id;
    this->baseEntity = baseEntity;
    maxLevel = id == kSmallBossId ? kSmallBossBars : kBigBossBars;
    // A boss with 1000 health and 5 bars has 200 in each.
    thresholdValue = baseEntity->baseInfo->MaxHp() / static_cast<float>(maxLevel);
    baseEntity->baseInfo->HpAction += {this, &BossHpItem::UpdateHp};

    // Drops movements still queued for the previous boss. The new sequence must exist before
    // SetLevel, which appends to it through UpdateHp.
    mScoreSequence.Kill();
    mScoreSequence = Tweens::NewSequence(this);
    // Shown before SetLevel, because that can already hide the item again if the boss has no
    // health left.
    Object()->SetActive(true);
    SetLevel(1);
}

void BossHpItem::Hide(Ref<BaseBossEntity> baseEntity) {
    if (!baseEntity || baseEntity == this->baseEntity) Object()->SetActive(false);
}

void BossHpItem::SetLevel(int level) {
    if (level == uiSprite.level) return;
    uiSprite.GetSprite(id, level, maxLevel);
    UpdateUI();
    UpdateHp();
}

void BossHpItem::UpdateUI() {
    // Counts the bars left, this one included: with 5 bars, from X5 down to X1.
    _levelText->SetText(Format("X{0}", maxLevel - uiSprite.level + 1));
    _nameText->SetText(Localised(baseEntity->GetBossInfo()->nameKey));
    _iconImage->SetSprite(uiSprite._icon);
    _currI->SetSprite(uiSprite._curr);
    _maskI->SetSprite(uiSprite._mask);
    _bgI->Object()->SetActive(static_cast<bool>(uiSprite._bg));
    if (uiSprite._bg) _bgI->SetSprite(uiSprite._bg);
}

void BossHpItem::UpdateHp() {
    if (!baseEntity) return;  // An earlier boss can outlive the one that is shown.
    BaseInfo& info = *baseEntity->baseInfo;
    // The health that belongs to the bars underneath. With 1000 health in bars of 200, level 2 has
    // 600 below it, so 700 health fills it by (700 - 600) / 200 = 0.5.
    const float below = info.MaxHp() - thresholdValue * static_cast<float>(uiSprite.level);
    const float fill = (info.Hp() - below) / thresholdValue;
    _currS->SetValue(fill);
    UpdateMskeHp(fill, _maskS->Value());

    if (fill <= 0 && uiSprite.level < maxLevel) {
        // The trail of the next bar starts full. This comes first because UpdateHp, called by
        // SetLevel, reads it as the start of the next movement.
        _maskS->SetValue(1);
        // One big hit can pass several bars: falling from 1000 to 350 gives fills of -2.25, -1.25
        // and -0.25, and stops at level 4 with 0.75.
        SetLevel(uiSprite.level + 1);
    } else if (fill <= 0 || info.Hp() <= 0) {
        // Health is tested as well, since rounding could leave the last fill slightly above 0.
        Hide(baseEntity);
    }
}

void BossHpItem::UpdateMskeHp(float newValue, float oldValue) {
    const auto slide = [this](float value) { _maskS->SetValue(value); };
    mScoreSequence.Append(Tweens::Number(this, oldValue, newValue, kTrailSeconds, slide));
}

}  // namespace game
