#pragma once

/// The ids of the audio key table, whose rows come from the recipes in content/Audio.
namespace game::sound {

// Interface
inline constexpr int kClick = 1001;
inline constexpr int kStarUp = 3001;
inline constexpr int kPowerChange = 3004;
inline constexpr int kEquip = 3005;
inline constexpr int kEnhance = 3006;
inline constexpr int kReroll = 3007;
inline constexpr int kCoinsFly = 3008;
inline constexpr int kSettlement = 3009;
inline constexpr int kCombine = 3010;
inline constexpr int kCardDeal = 3018;
inline constexpr int kCardReveal = 3019;
inline constexpr int kTenCardsDeal = 3020;
inline constexpr int kTenCardsReveal = 3021;

// The hero
inline constexpr int kShot = 1004;
inline constexpr int kMelee = 1005;
inline constexpr int kHeroDeath = 1008;
inline constexpr int kGunShot = 1009;
inline constexpr int kFootsteps = 1010;  ///< A loop.
inline constexpr int kLightningShot = 1023;
inline constexpr int kBoomerangShot = 1025;
inline constexpr int kVampireOpener = 3011;
inline constexpr int kVampireCloser = 3012;
inline constexpr int kFashionOpener = 3013;  ///< The death god's and the cowboy's entrance.
inline constexpr int kSpinGun = 3014;
inline constexpr int kSpinBoomerang = 3016;
inline constexpr int kSpinLightning = 3017;

// A level's rewards
inline constexpr int kChestOpen = 1033;
inline constexpr int kBuffGained = 1034;
inline constexpr int kLootSweep = 1035;
inline constexpr int kLevelUp = 1036;
inline constexpr int kLootDrop = 1037;

// For the sound fields of enemies, skills, projectiles, effects and traps
inline constexpr int kHit = 4001;
inline constexpr int kHeavyHit = 4002;
inline constexpr int kHeroHurt = 4003;
inline constexpr int kEnemyShot = 4004;
inline constexpr int kEnemyDeath = 4005;
inline constexpr int kBossRoar = 4006;
inline constexpr int kBossDeath = 4007;
inline constexpr int kExplosion = 4008;
inline constexpr int kBlast = 4009;
inline constexpr int kWarning = 4010;
inline constexpr int kLaser = 4011;
inline constexpr int kDash = 4012;
inline constexpr int kSlam = 4013;
inline constexpr int kSpawn = 4014;
inline constexpr int kBlock = 4015;
inline constexpr int kFreeze = 4016;
inline constexpr int kPoison = 4017;
inline constexpr int kFire = 4018;
inline constexpr int kHeal = 4019;
inline constexpr int kCrateBreak = 4020;
inline constexpr int kSpikes = 4021;
inline constexpr int kCarCrash = 4022;
inline constexpr int kCarHorn = 4023;
inline constexpr int kNitro = 4024;
inline constexpr int kPickup = 4025;
inline constexpr int kSwitch = 4026;
inline constexpr int kThrow = 4027;
inline constexpr int kRocket = 4028;

// Lobby music, by the first chapter that uses it
inline constexpr int kLobbyOldTown = 1027;
inline constexpr int kLobbyDocks = 1030;
inline constexpr int kLobbyNightMarket = 1032;
inline constexpr int kLobbyRailYard = 1038;
inline constexpr int kLobbyPark = 1039;
inline constexpr int kLobbyFinancial = 1040;

/// A level's music, for chapters 1 to 10.
constexpr int StreetMusic(int chapter) { return 2000 + chapter; }
constexpr int BossMusic(int chapter) { return 2100 + chapter; }

}  // namespace game::sound
