// Loads all the content and follows the references that the game resolves only when it needs them.

#include <filesystem>
#include <set>

#include "actors/enemies/boss_info.h"
#include "engine/assets/catalog.h"
#include "foundation/assets/prefab_shotp.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "level/data/level_config_data.h"
#include "level/data/level_info.h"
#include "level/drops/drop_tables.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading_manager.h"
#include "level/tasks/creat_info.h"
#include "level/tasks/find_info.h"
#include "level/tasks/kill_info.h"
#include "level/tasks/listening_info.h"
#include "level/tasks/task_info.h"
#include "playerdata/account/user_data_manager.h"
#include "support/game_fixture.h"

namespace game::testing {
namespace {

using Names = std::set<std::string, std::less<>>;

// An entry is either a bare field name or owner.field, for names that mean something else under
// other owners. ReferenceCheck::Value looks up both forms.
const Names kTextFields{"textKey", "TextContent.id", "nameKey",        "levelNameKey",
                        "caption", "displayName",    "ObjectInfo.name"};
/// The columns of tables that hold text keys, after the table's folder where the name alone would not do.
const Names kTextColumns{"showName", "tips",   "Tables.name", "tName", "description", "nameKey",   "Info",
                         "source",   "nameID", "nameId",      "desId", "describe",    "targetInfo"};
const Names kSoundFields{"bgmID", "SoundCue.id"};  ///< And all that end in "SoundID".
// Values of these fields are keys of the pool table, not addresses. Names that start with FX_ are
// treated the same way in any field that has no rule of its own.
const Names kTemplateFields{"bossPrefabPath", "randomBossPrefabPaths", "ObjectName"};
const Names kBuffFields{"buffs",    "buffNames",    "BuffName",      "initBuffs",
                        "runBuffs", "withBuffName", "withBuffNames", "hitWithBuffNames"};
/// These name scene objects, animator states, shaders and the start of an address, which only look like references.
const Names kOtherFields{"name", "target", "bone", "entry", "next", "shader", "effectPath"};

constexpr const char* kItemName = "1001";  ///< A pickup's label that stands for the name of its item.
constexpr int kChunkFolders = 6;
constexpr int kBossInterval = 10;

ContentManager& Tables() { return ContentManager::Instance(); }

/// Says which of the names in a document or table lead nowhere.
class ReferenceCheck {
public:
    // Collects the first part of each address that has a slash, so that Address can tell a
    // reference from other text with a slash in it.
    ReferenceCheck() {
        for (const std::string& address : Assets::AllAddresses()) {
            if (HasText(address, "/")) folders.insert(Split(address, '/').front());
        }
    }

    // Walks down to the single values. An object hands its own field name on as the owner, so
    // {SoundCue: {id: 99998}} arrives with owner SoundCue and field id, giving the path
    // SoundCue.id. Items of a list keep the owner and field of the list and are checked as if each
    // stood there alone. Booleans and nulls are passed over.
    void Document(const Json& value, const std::string& owner = "", const std::string& field = "") {
        if (value.IsObject()) {
            for (const auto& [key, member] : value.Members()) Document(member, field, key);
        } else if (value.IsArray()) {
            for (const Json& item : value.Items()) Document(item, owner, field);
        } else if (value.IsText() || value.IsNumber()) {
            Value(value.AsText(), owner + "." + field, field);
        }
    }

    // The first row names the columns. Each cell is tried as an address, and cells in text columns
    // also as text keys. The folder is the last one before the file name, so Tables.name applies
    // to Config/EquipConfigs/Tables/Sample.txt but not to ConfigTable/Sample.txt.
    void Table(const std::string& address, const std::string& text) {
        const std::string folder = std::filesystem::path(address).parent_path().filename().string();
        const std::vector<std::string> rows = Split(text, '\n');
        const std::vector<std::string> columns = Split(rows.at(0), '\t');
        // The header row goes through the loop as well; a column name that is not a number asks
        // nothing of TextKey.
        for (const std::string& row : rows) {
            const std::vector<std::string> cells = Split(row, '\t');
            for (int i = 0; i < Count(cells); ++i) {
                Address(cells[i]);
                // A row may have more cells than the header. Those have no column name and are
                // checked as addresses only.
                if (i >= Count(columns)) continue;
                if (kTextColumns.contains(columns[i]) || kTextColumns.contains(folder + "." + columns[i]))
                    TextKey(cells[i]);
            }
        }
    }

    /// Since the last call.
    Names TakeMissing() { return std::exchange(missing, {}); }

private:
    // The first rule that matches decides, so the order of the branches matters. An empty value
    // and 0 stand for no reference.
    void Value(const std::string& name, const std::string& path, const std::string& field) {
        if (name.empty() || name == "0") return;
        const auto isIn = [&](const Names& fields) { return fields.contains(field) || fields.contains(path); };
        if (isIn(kTextFields)) {
            if (name != kItemName) TextKey(name);
        } else if (isIn(kSoundFields) || field.ends_with("SoundID")) {
            // IsNumber has to come first: stoi throws on text without leading digits, and the
            // short circuit turns such a value into a missing sound instead.
            Need(IsNumber(name) && Tables().DicAudioKeyConfig.Contains(std::stoi(name)), "sound", name);
        } else if (isIn(kBuffFields)) {
            Need(Tables().dicPreloadConfig.Contains(name), "buff", name);
        } else if (isIn(kOtherFields)) {
            // Has to stand before the FX_ test below. A scene object with the name FX_a_node would
            // otherwise be looked up as a pooled template.
            return;
        } else if (isIn(kTemplateFields) || name.starts_with("FX_")) {
            Need(Tables().dicPrefabShotp.Contains(name), "pooled template", name);
        } else {
            Address(name);
        }
    }

    static bool IsNumber(const std::string& name) {
        // The empty test is needed because all_of is true for an empty range. A sign or a decimal
        // point makes the value text, so -1 is not a number here.
        return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
    }

    /// What is not a number is its own text, and 0 is none.
    void TextKey(const std::string& key) {
        if (IsNumber(key) && key != "0") Need(LanguageManager::Instance().HasKey(std::stoi(key)), "text", key);
    }

    void Address(const std::string& name) {
        // Only a name with a slash whose first part is a known folder is taken for an address;
        // other text is left alone.
        if (!HasText(name, "/") || !folders.contains(Split(name, '/').front())) return;
        if (HasText(name, "{i}")) return;  // Loading the template has tried each of the repeats.
        // The code that reads a name may add an ending to it, or take one off.
        Need(Assets::Exists(Replace(name, ".yaml", "")) || Assets::Exists(name + ".txt") ||
                 Assets::Exists(name + ".png"),
             "address", name);
    }

    // Collects instead of failing at once, so that one document reports all its missing names
    // together. The set drops repeats, and the kind in front keeps equal names of different kinds
    // apart.
    void Need(bool isThere, const std::string& kind, const std::string& name) {
        if (!isThere) missing.insert(kind + " " + name);
    }

    Names folders;
    Names missing;
};

class ContentTest : public GameFixture {
protected:
    void SetUp() override { Boot(); }

    // Chapters count from 1, the list of their data from 0.
    static int LastLevel(int chapter) { return Account().chapterDatas().at(chapter - 1).chapterData.maxLevel; }
    static int Chapters() { return Account().levelData->maxChapter; }

    /// As the loading scene does: its asset, its tables, its drops and its buffs.
    static Shared<LevelInfo> LoadLevel(int chapter, int level, LevelDifficulty difficulty) {
        // LoadData is not told which level to load, so the manager must be set before the call.
        // The three values stay set afterwards. The returned pointer shares ownership, so the
        // level outlives the local data.
        LevelManager& levels = LevelManager::Instance();
        levels.chapter = chapter;
        levels.level = level;
        levels.difficulty = difficulty;
        LevelConfigData data;
        data.LoadData([] {});
        return data.levelInfo;
    }

    static void CheckLevel(int chapter, int level, LevelDifficulty difficulty) {
        SCOPED_TRACE(Format("level {0}-{1} on {2}", chapter, level, difficulty));
        const Shared<LevelInfo> info = LoadLevel(chapter, level, difficulty);
        EXPECT_TRUE(Assets::Exists(LoadingManager::Instance().GameLevelScene));
        // These two calls are made for their lookups alone; the results are dropped.
        ContentHelp::FindLevelBossEnhaceInfoContent(level);
        FindChestDrops(chapter, level, difficulty);
        // Chapters after the sixth use the map folders from the start again: for chapter 7, (7 -
        // 1) % 6 + 1 = 1 gives Chapter_1. The fashion show has a folder of its own.
        const std::string folder = difficulty == LevelDifficulty::FashionShow
                                       ? "FashionShow"
                                       : Format("Chapter_{0}", (chapter - 1) % kChunkFolders + 1);
        // A kill condition's index is resolved inside one map variant, so the conditions are
        // checked against each variant and not just the first.
        for (const Shared<KillInfo>& variant : info->mapGroupsInfo->mapKillInfos) {
            EXPECT_TRUE(Assets::Exists(Format("MapAssets/{0}/MC/{1}", folder, variant->mapChunkName)))
                << variant->mapChunkName;
            for (const Shared<TaskInfo>& task : info->_taskList) {
                for (const auto& condition : task->taskConditions) CheckCondition(*condition, *info, *variant);
            }
        }
    }

    /// An index that leads nowhere throws.
    static void CheckCondition(const TaskConditionInfo& condition, const LevelInfo& level, const KillInfo& variant) {
        using enum TaskType;
        // Conditions count from 1, the lists from 0: index 1 leads to entry 0.
        const int index = condition.index - 1;
        switch (condition.taskType) {
            case KillBoss:
                // With isCreat false the task makes no enemies of its own, so its group is not
                // looked up.
                if (!condition.isCreat) break;
                for (const auto& wave : variant.killGroups.at(index)->killObjects)
                    EXPECT_FALSE(wave->killObjects.empty());
                break;
            case Find:
            case Find_Weapon:
                ContentHelp::FindLevelPropContent(level.findInfo->findObjectInfos.at(index)->levelPropConfigId);
                break;
            case Create:
                // The two numbers have to agree, since the task counts the objects that it places.
                EXPECT_EQ(Count(level.creatInfo->creats.at(index)->creats), condition.conditionTargetAmount);
                break;
            // Two checks in one: at() throws when the index is out of range, and the expectation
            // catches an entry that is empty.
            case Listening: EXPECT_TRUE(level.listeningInfo->behaviors.at(index)); break;
            case Animation: EXPECT_TRUE(condition.animationPrefab); break;
            // The hero dies when the time to overtake is up, so such a level needs a time above
            // zero.
            case Surpass: EXPECT_GT(level.gameTime, 0); break;
            case Behavior:
            case Purchase: break;
            // A task type without a case fails here. A new one needs a case, and a place in the
            // set of kinds that the chapter test expects.
            default: ADD_FAILURE() << "nothing completes " << EnumName(condition.taskType);
        }
    }

    // Takes the enemies of the first map variant only, and one entry for each placement, so the
    // same template may come up several times.
    static std::vector<Ref<BossInfo>> EnemiesOf(const LevelInfo& level) {
        std::vector<Ref<BossInfo>> enemies;
        for (const Shared<KillGroup>& group : level.mapGroupsInfo->mapKillInfos.at(0)->killGroups) {
            for (const Shared<KillWave>& wave : group->killObjects) {
                for (const Shared<KillObject>& enemy : wave->killObjects) {
                    // Levels name enemies by their key in the pool table; the address to load is
                    // in that row.
                    const std::string& address = Tables().dicPrefabShotp.At(enemy->bossPrefabPath)->strPath;
                    enemies.push_back(Assets::LoadTemplate(address)->GetComponent<BossInfo>());
                }
            }
        }
        return enemies;
    }
};

TEST_F(ContentTest, EveryAddressLoadsAndWhatItNamesExists) {
    ReferenceCheck check;
    for (const auto& [address, entry] : Engine::Get<Catalog>().Entries()) {
        if (address.starts_with("Engine/") || Contains(entry.labels, "Fragment")) continue;
        if (entry.file.ends_with(".yml")) continue;  // The start-up reads its settings as bytes, not as an asset.
        // The bindings are captured by explicit initialisers, which also works where a compiler
        // refuses to capture structured bindings directly.
        Guard(address, [&, &address = address, &entry = entry] {
            EXPECT_TRUE(Assets::LoadAny(address)) << address;
            if (entry.file.ends_with(".yaml")) check.Document(Assets::LoadDocument(address));
            if (entry.file.ends_with(".txt")) check.Table(address, ResMgr::LoadTextConf(address));
        });
        // Taking the names empties the set, so the next address answers only for its own.
        EXPECT_EQ(check.TakeMissing(), Names()) << "missing for " << address;
    }
}

// Tests the checker itself, since one that found nothing would let the test above pass on broken
// content.
TEST_F(ContentTest, TheCheckNamesWhatIsMissing) {
    ReferenceCheck check;
    // FX_a_node is not reported because its field is name, while FX_none is, because Name with a
    // capital has no rule and the FX_ prefix decides. BossImmunity and sound 1001 exist. The image
    // counts as an address because UIAssets is a known folder.
    check.Document(Json::ParseYaml(R"(
textKey: 99999
children: [{name: FX_a_node, components: {SoundCue: {id: 99998}, BuffAble: {initBuffs: [BossImmunity, NoBuff]}}}]
hitEffect: {Name: FX_none, SoundID: 1001}
image: UIAssets/none.png)",
                                   "sample"));
    EXPECT_EQ(check.TakeMissing(), (Names{"text 99999", "sound 99998", "buff NoBuff", "pooled template FX_none",
                                          "address UIAssets/none.png"}));

    // 99990 stands under Id, which is no text column. 99991 stands under name and counts only in a
    // folder called Tables; 99992 stands under desId and counts everywhere. The text null and the
    // 0 ask for nothing.
    const std::string table = "Id\tname\tnote\tdesId\n99990\t99991\t\t99992\n2\tnull\t\t0\n";
    check.Table("Config/EquipConfigs/Tables/Sample.txt", table);
    EXPECT_EQ(check.TakeMissing(), (Names{"text 99991", "text 99992"}));
    check.Table("ConfigTable/Sample.txt", table);
    EXPECT_EQ(check.TakeMissing(), Names{"text 99992"});
}

TEST_F(ContentTest, EveryLevelLoadsInEveryDifficulty) {
    using enum LevelDifficulty;
    const auto check = [](int chapter, int level, LevelDifficulty difficulty) {
        Guard(Format("level {0}-{1}", chapter, level), [&] { CheckLevel(chapter, level, difficulty); });
    };
    for (int chapter = 1; chapter <= Chapters(); ++chapter) {
        // Only the first chapter has a tutorial, so its count starts there and not at 1.
        for (int level = chapter == 1 ? LevelManager::kTutorialLevel : 1; level <= LastLevel(chapter); ++level) {
            for (const LevelDifficulty difficulty : {Normal, Difficult, Nightmare}) check(chapter, level, difficulty);
        }
    }
    for (int level = 1; level <= 4; ++level) check(1, level, FashionShow);
}

TEST_F(ContentTest, EveryChapterHasItsBossesMerchantsAndEntrance) {
    std::set<TaskType> taskKinds;
    // A multiset, because the checks below need to know how many levels there are of a type and
    // not just whether there is one.
    std::multiset<LevelType> levelTypes;
    for (int chapter = 1; chapter <= Chapters(); ++chapter) {
        for (int level = 1; level <= LastLevel(chapter); ++level) {
            SCOPED_TRACE(Format("level {0}-{1}", chapter, level));
            const Shared<LevelInfo> info = LoadLevel(chapter, level, LevelDifficulty::Normal);
            levelTypes.insert(info->levelType);
            for (const auto& task : info->_taskList) taskKinds.insert(task->taskConditions.at(0)->taskType);

            bool hasBoss = false;
            for (const Ref<BossInfo>& enemy : EnemiesOf(*info)) {
                EXPECT_TRUE(Tables().DicBossInfContents.Contains(enemy->bossInfoID)) << enemy->Object()->Name();
                // An enemy counts as a boss when it has a health display of its own and the level
                // is played in RoleMode.
                hasBoss |= enemy->hPShowID > 0 && info->gameMode == GameMode::RoleMode;
            }
            // Compares both ways: levels 10, 20 and so on must have a boss, and the others must
            // not.
            EXPECT_EQ(hasBoss, level % kBossInterval == 0);
            EXPECT_EQ(info->_taskList.at(0)->taskConditions.at(0)->taskType == TaskType::Animation,
                      level == LastLevel(chapter));
        }
        // The count runs on over the chapters, two for each: 6 after the third. Checking inside
        // the loop ties a mismatch to the chapter where it first appears.
        EXPECT_EQ(levelTypes.count(LevelType::Buff), 2u * chapter);
    }
    EXPECT_GE(levelTypes.count(LevelType::SpeedCar), 2u);
    EXPECT_GE(levelTypes.count(LevelType::BattleCar), 2u);
    using enum TaskType;
    // Exact equality, so a kind that no level begins with any more fails just like a new one.
    // These are the nine kinds that CheckCondition accepts.
    EXPECT_EQ(taskKinds,
              (std::set{Animation, KillBoss, Find, Find_Weapon, Create, Purchase, Behavior, Listening, Surpass}));
}

}  // namespace
}  // namespace game::testing
