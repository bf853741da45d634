// The fashion skin that a player may wear for one run, free.

#include "actors/hero/player_entity.h"
#include "combat/entity/base_info.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tasks/coroutine_manager.h"
#include "level/control/game_manager.h"
#include "level/control/trial_bonus.h"
#include "level/data/level_data_manager.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "progression/fashion/fashion_config.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/fashion/fashion_try_on_window.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

// Seconds after the start of the level.
constexpr float kOfferDelay = 0.3f;
constexpr int kOfferChapter = 2;
constexpr int kOfferLevel = 20;  ///< Of that chapter; it has to be passed.
constexpr int kDeathGodPercent = 80;

bool HasComeFarEnough() {
    const Chapter reached = Account().GetLockMaxLevel();
    const int chapter = reached.chapterData.chapter;
    // Any chapter past the second is enough. In chapter 2 itself, 19 passed levels are too few and
    // 20 will do.
    return chapter > kOfferChapter || (chapter == kOfferChapter && reached.chapterDataSava->passLevel >= kOfferLevel);
}

bool Owns(EMFashion fashion) { return FashionManager::Instance().IsHasFashion(static_cast<int>(fashion)); }

// Builds on the base value, not on the total, so the same amount with a minus sign takes the
// change back.
void AddToBase(BaseInfo& hero, EntityPropName name, float amount) { hero.Set(name, hero.GetBase(name) + amount); }

}  // namespace

// The offer comes only at level 1 of a new run, from chapter 2 on, outside a fashion show and if
// the tried flag is not set.
void GameManager::CheckFashionTryOn() {
    const LevelManager& levels = LevelManager::Instance();
    if (levels.level != 1 || levels.chapter < kOfferChapter || levels.IsFashionShow()) return;
    if (LevelDataManager::Instance().bIsResumeGame || SaveDataManager::GetBool(FashionTryOnWindow::kHasTriedKey))
        return;
    const auto offer = [this] {
        if (HasComeFarEnough()) RandomFashionTryOn();
    };
    CoroutineManager::WaitForSeconds(kOfferDelay, {this, offer});
}

// Offers a fashion the player lacks. Owning both ends it, owning one leaves the other, and with
// neither the draw decides: 79 gives 死神, 80 gives 吸血鬼.
void GameManager::RandomFashionTryOn() {
    const bool hasVampire = Owns(EMFashion::吸血鬼);
    const bool hasDeathGod = Owns(EMFashion::死神);
    if (hasVampire && hasDeathGod) return;
    const bool offersDeathGod = hasVampire || (!hasDeathGod && Random::Range(0, 100) < kDeathGodPercent);
    // Static, so it outlasts this scene's manager; the snapshot reads it in later levels.
    tryOn = offersDeathGod ? EMFashion::死神 : EMFashion::吸血鬼;
    UIManager::OpenUIWindow<FashionTryOnWindow>({tryOn});
}

// Puts the trial on and adds its bonus to the hero's base values. UnequipFashionTryOn works the
// same bonus out again from fishionShow.
void GameManager::EquipFashionTryOn(EMFashion fashion) {
    LevelManager& levels = LevelManager::Instance();
    FashionManager& wardrobe = FashionManager::Instance();
    levels.fishionShow =
        ContentManager::FindContent(static_cast<int>(fashion), ContentManager::Instance().DicFashionConfig);
    // Must be read before WearFasion replaces it, or there would be nothing to go back to.
    levels.beforWear = wardrobe.GetWearingFashionConfig(FashionType::Body);
    wardrobe.WearFasion(levels.fishionShow, false);

    const TrialBonus bonus = TrialBonus::Of(*levels.fishionShow);
    BaseInfo& hero = *playerEntity->baseInfo;
    if (bonus.health > 0) {
        // The maximum goes up first, so that health does not exceed it in between. A bonus of 200
        // turns 600 of 1000 into 800 of 1200.
        AddToBase(hero, EntityPropName::MaxHp, bonus.health);
        hero.SetHp(hero.Hp() + bonus.health);
    }
    if (bonus.attack > 0) AddToBase(hero, EntityPropName::Atk, bonus.attack);
}

void GameManager::UnequipFashionTryOn() {
    LevelManager& levels = LevelManager::Instance();
    // Nothing is worn on trial, or it is off already; a second call must not subtract the bonus
    // twice.
    if (!levels.fishionShow) return;

    const TrialBonus bonus = TrialBonus::Of(*levels.fishionShow);
    BaseInfo& hero = *playerEntity->baseInfo;
    if (bonus.health > 0) {
        AddToBase(hero, EntityPropName::MaxHp, -bonus.health);
        // Reads the maximum after the bonus has gone, so the hero ends with full health at the
        // lower value.
        hero.SetHp(hero.MaxHp());
    }
    if (bonus.attack > 0) AddToBase(hero, EntityPropName::Atk, -bonus.attack);

    FashionManager& wardrobe = FashionManager::Instance();
    wardrobe.OffFasion(levels.fishionShow->type, false);
    // Cleared only now, because the bonus and the type above are read from it.
    levels.fishionShow = nullptr;
    // Empty if no body fashion was worn before the trial; then the hero stays without one.
    if (levels.beforWear) wardrobe.WearFasion(levels.beforWear, true);
}

}  // namespace game
