#pragma once

// The row classes of the holder's tables. Each is defined beside the feature that reads its columns.
namespace game {

class AchieventConfig;
class Activity7DaysConfig;
class ActivityGiftConfig;
class AudioKeyConfig;
class BizarrerieAbilityConfig;
class BuffInfoConf;
class BuffInfoShotp;
class CpuRank;
class DropCollectConfig;
class DropItemConfig;
class EateryPropInfo;
class EquipUpgradeAddConfig;
class FashionConfig;
class FirstTopUpConfig;
class GetBuffConfig;
class GmaeXPLevelConfig;
class GoldAndExpDropCoffConfig;
class GrowUpPropInfo;
class HalloweenConvertConfig;
class HalloweenRechargeConfig;
class KillInfoConfig;
class LevelConfig;
class LevelProp;
class ModelShowConf;
class OffLineConfig;
class PackConfig;
class PrefabShotp;
class ProductConfig;
class PropDropInfoConfig;
class PropInfoConfig;
class RechargeConfig;
class StoreConfig;
class StoreDynamicConfig;
class TabelLevelBossEnhance;
class TableBossInfo;
class TalentConfig;
class TaskConfig;
class UserDataInfoConfig;
class ValuePropInfo;
class WarMakesConfig;

}  // namespace game
