/*
 * Tests the way from table text to typed rows. CsvFileReader decodes the text and splits it into
 * cells, DataTable converts single cells, ContentManager builds tables from whole files, and
 * ContentHelp finds rows in them. The TableReader tests need no engine and compare cells directly.
 * Those on Tables run with the engine, most of them on content of their own, and expect an error
 * to name the file and row at fault.
 */
#include "foundation/assets/prefab_shotp.h"
#include "foundation/audio/audio_key_config.h"
#include "foundation/own_content_fixture.h"
#include "foundation/tables/ak.h"
#include "foundation/tables/cell_parsers.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/csv_file_reader.h"
#include "foundation/tables/game_config_assets.h"
#include "foundation/types/level_difficulty.h"
#include "level/data/level_config.h"

namespace game {
namespace {

using Rows = std::vector<DataTable::Row>;
using Tables = OwnContentFixture;

TEST(TableReader, SplitsTextIntoCells) {
    // A tab at the end of a line adds an empty cell, while a line break at the end of the text
    // adds no row. CR, LF and CRLF all end a line. A quote counts only at the start of a cell, so
    // x"y stays as it is, and text after the closing quote is joined on: "ab"cd gives abcd. Within
    // quotes, tabs and breaks are content, with CRLF stored as LF. An unclosed quote runs to the
    // end of the text, less its final break.
    const std::pair<std::string, Rows> cases[] = {
        {"", {}},
        {"a\tb\t\n\t", {{"a", "b", ""}, {"", ""}}},
        {" a \tb\tc\rd\r\n", {{" a ", "b", "c"}, {"d"}}},
        {"a\n\n", {{"a"}, {}}},
        {"\"a\"\"b\"\t\"\"\t\"x\ty\"", {{"a\"b", "", "x\ty"}}},
        {"\"ab\"cd\te\tx\"y", {{"abcd", "e", "x\"y"}}},
        {"\"first\r\n\r\nsecond\"\tz", {{"first\n\nsecond", "z"}}},
        {"a\t\"never\nclosed\tb\n", {{"a", "never\nclosed\tb"}}},
        {"\xEF\xBB\xBF金\t\xFF", {{"金", "\uFFFD"}}},
    };
    // The 0 keeps the first row, which is otherwise skipped as a header.
    for (const auto& [text, rows] : cases) EXPECT_EQ(CsvFileReader::ReadAll(text, 0).rows, rows) << text;

    // The skipped header is a whole row, not a line of text: the quoted break belongs to it.
    EXPECT_EQ(CsvFileReader::ReadAll("\"two\nlines\"\tb\n1").rows, Rows{{"1"}});
    // An empty first line counts as the header, so Id is read as data.
    EXPECT_EQ(CsvFileReader::ReadAll("\nId\n").rows, Rows{{"Id"}});
}

/// `text` after a byte-order mark, in units of `width` bytes: UTF-16 for 2, UTF-32 for 4.
std::string Encoded(std::u32string_view text, int width, bool bigEndian) {
    std::string bytes;
    const auto put = [&](std::uint32_t unit) {
        // The shift picks one byte per round. For width 2 big-endian it is 8 and then 0, so 0xFEFF
        // becomes FE FF; little-endian gives FF FE.
        for (int i = 0; i < width; ++i) bytes += static_cast<char>(unit >> 8 * (bigEndian ? width - 1 - i : i));
    };
    put(0xFEFF);
    for (const char32_t c : text) {
        // UTF-16 needs two units above 0xFFFF. For U+1F600 the rest is 0xF600: its upper bits 0x3D
        // give 0xD83D and its lower ten bits 0x200 give 0xDE00.
        if (width == 2 && c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return bytes;
}

TEST(TableReader, ReadsTheEncodingThatItsByteOrderMarkNames) {
    const std::u32string table = U"Id\tName\r\n1\ta金\U0001F600";
    const std::pair<std::string, std::string> cases[] = {
        {"UTF-8", EncodeUtf8(table)},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + EncodeUtf8(table)},
        {"UTF-16 LE", Encoded(table, 2, false)},
        {"UTF-16 BE", Encoded(table, 2, true)},
        {"UTF-32 LE", Encoded(table, 4, false)},
        {"UTF-32 BE", Encoded(table, 4, true)},
    };
    for (const auto& [encoding, bytes] : cases) {
        EXPECT_EQ(CsvFileReader::ReadAll(bytes).rows, (Rows{{"1", "a金\U0001F600"}})) << encoding;
    }

    // A unit beyond the last character and a cut-off unit each become one replacement character.
    const std::string broken = Encoded(std::u32string{U'a', 0x110000, U'b'}, 4, false);
    EXPECT_EQ(CsvFileReader::ReadAll(broken + "c", 0).rows, (Rows{{"a\uFFFDb\uFFFD"}}));
}

TEST(TableReader, TreatsEmptyLinesAsAsked) {
    // EmptyColumn turns the empty line into a row with one empty cell, Ignore drops it, and
    // EndOfFile stops there, so b is never read.
    const std::pair<EmptyLineBehavior, Rows> cases[] = {
        {EmptyLineBehavior::EmptyColumn, {{"a"}, {""}, {"b"}}},
        {EmptyLineBehavior::Ignore, {{"a"}, {"b"}}},
        {EmptyLineBehavior::EndOfFile, {{"a"}}},
    };
    for (const auto& [behavior, expected] : cases) {
        Rows rows;
        CsvFileReader("a\n\nb", behavior).ReadAll(rows, 0);
        EXPECT_EQ(rows, expected);
    }
}

TEST(TableReader, ConvertsCells) {
    const DataTable table{{{"", " TRUE ", "abc", "1.5_2", "1_2_3", "a_b", "5000000000"}}};
    // An empty cell gives the default that the caller passes.
    EXPECT_EQ(table.GetString(0, 0, "none"), "none");
    EXPECT_EQ(table.GetInt(0, 0, 7), 7);
    // Spaces around the word and its case do not matter.
    EXPECT_TRUE(table.GetBool(0, 1));
    // Text that is no number also falls back to the default here, instead of throwing.
    EXPECT_EQ(table.GetFloat(0, 2, 3), 3);
    EXPECT_EQ(table.GetLong(0, 6), 5'000'000'000);
    EXPECT_EQ(table.GetVector2(0, 3), Vec2(1.5f, 2));
    // Three parts are the wrong number for a Vec2 and give zero, while two parts that are not
    // numbers throw.
    EXPECT_EQ(table.GetVector2(0, 4), Vec2(0));
    EXPECT_ANY_THROW(table.GetVector2(0, 5));
    // Five billion does not fit 32 bits. That is an error and not a silent wrap, and GetLong reads
    // the same cell.
    EXPECT_ANY_THROW(table.GetInt(0, 6));
    EXPECT_ANY_THROW(table.GetString(0, 7));
}

TEST_F(Tables, TheGamesOwnLoad) {
    // There is no UseContent here, so this loads the game's own tables.
    GameConfigAssets::Load();
    ContentManager::Instance().LoadBaseConfig();
    EXPECT_GT(GameConfigAssets::Instance().killTaskWaveTimeSpace, 0);
    // The audio table is only useful if its keys lead to assets that exist.
    EXPECT_TRUE(Assets::Exists(ContentHelp::FindAduioKeyContent(1001)->key));
    EXPECT_THAT([] { ContentHelp::FindDicStoreConfig(-7); },
                ::testing::ThrowsMessage<Error>("StoreConfig不存在id:-7的数据条目！"));
    EXPECT_ERROR(ContentHelp::FindDicProductConfig("x"), "ProductConfig不存在id:x的数据条目！");
}

TEST_F(Tables, AMalformedOneIsNamedWithItsRow) {
    // Rows are counted from 1 with the header included: the second key 1 is in row 3, and the
    // empty line and the x are each in row 2.
    UseContent({{"twice.txt", "Id\n1\ta\n1\tb"}, {"blank.txt", "Id\n\n1\ta"}, {"word.txt", "Id\nx\ta"}});
    EXPECT_ERROR(ContentManager::LoadData<AudioKeyConfig>("twice.txt"), "twice.txt row 3");
    EXPECT_ERROR(ContentManager::LoadData<AudioKeyConfig>("blank.txt"), "blank.txt row 2");
    EXPECT_ERROR(ContentManager::LoadData<AudioKeyConfig>("word.txt"), "word.txt row 2");
    EXPECT_ERROR(ContentManager::LoadData<AudioKeyConfig>("absent.txt"), "absent.txt");
    EXPECT_ERROR(ContentManager::ReadDateTableToList<AK>("absent"), "absent读取失败！检查路径Resources/absent");
    // All five failures throw, but only two of them leave a fault as well.
    EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(Tables, TextKeysKeepFileOrderAndTheirFirstRow) {
    // The key z comes twice. With text keys the first row wins and the repeat is logged, whereas a
    // numeric key that repeats stops the load.
    const std::string text = "name\tpath\nz\tfirst\na\tother\nz\tsecond\n";
    // Both addresses are needed because ReadDateTableToList looks under Resources and adds the
    // .txt itself.
    UseContent({{"names.txt", text}, {"Resources/names.txt", text}});
    const TextTable<PrefabShotp> table = ContentManager::StrLoadData<PrefabShotp>("names.txt");
    EXPECT_THAT(table.Keys(), ::testing::ElementsAre("z", "a"));
    EXPECT_EQ(ContentManager::FindContent("z", table)->strPath, "first");
    EXPECT_TRUE(Logged("ContentManager::存在相同key:z"));
    EXPECT_TRUE(Logged("[ContentManager] load complete:names.txt"));
    // The list has no keys, so it keeps the repeated row too.
    EXPECT_EQ(ContentManager::ReadDateTableToList<PrefabShotp>("names").size(), 3u);
}

TEST_F(Tables, ALevelReadsThoseOfItsChapterAndDifficulty) {
    const std::string chapter = "ConfigTable/Level/Chapter3/Chapter_3_";
    const std::string show = "ConfigTable/Level/FashionShow/FashionShow_";
    // The number x becomes the first part of PlayerPos, which shows which file a level was read
    // from.
    const auto levels = [](int x) { return Format("Id\n1\t1\t{0},0,0\t0,0,0\t0,0,0\t0,0,0\tProps\\One", x); };
    // The boss files hold only a header, so each load stops there with an error that names the
    // file it chose.
    UseContent({{chapter + "LevelConfig.txt", levels(3)},
                {chapter + "LevelBossInfo_2.txt", "Id"},
                {show + "LevelConfig.txt", levels(9)},
                {show + "LevelBossInfo_1.txt", "Id"},
                {"Props/One.txt", "Id"}});
    ContentManager& holder = ContentManager::Instance();
    const std::string empty = "TabelLevelBossEnhance Is Empty Check:";

    EXPECT_ERROR(holder.LoadLevelProp(3, 1, LevelDifficulty::Difficult), empty + chapter + "LevelBossInfo_2.txt");
    // The level table was already in place when the boss table failed, so the row can be found.
    const Shared<LevelConfig> held = ContentHelp::FindLevelContent(1);
    // The fashion show reads from its own folder, although chapter 3 is asked for again.
    EXPECT_ERROR(holder.LoadLevelProp(3, 1, LevelDifficulty::FashionShow), empty + show + "LevelBossInfo_1.txt");
    EXPECT_EQ(ContentHelp::FindLevelContent(1)->PlayerPos.x, 9);
    // The new table replaces the old one, but a row that is still held keeps its values.
    EXPECT_EQ(held->PlayerPos.x, 3);
    // The table has only id 1, and this is found out before any boss file is asked for.
    EXPECT_ERROR(holder.LoadLevelProp(3, 2, LevelDifficulty::Normal), "LevelConfig不存在id:2的");
}

TEST_F(Tables, CellParsers) {
    AK row;
    row.FormatTxtData({"4", "Guns/Rifle", "30", "12", "Loud", "500", "1,2,3", "4,5,6", "a,,b", "1:a,2:b,1:c,3:d"});
    EXPECT_EQ(row.pos1, Vec3(1, 2, 3));
    // Three numbers do not make a Vec2, so the field becomes zero and the text is logged; the row
    // as a whole still loads.
    EXPECT_EQ(row.pos2, Vec2(0));
    EXPECT_TRUE(Logged("字符长度：3字符串拆分为Vector2失败，字符串不可转换到Vector2:4,5,6"));
    EXPECT_THAT(row.strs, ::testing::ElementsAre("a", "", "b"));
    // Reading stops at the repeated key 1: the pairs before it stay, and 3:d is not reached.
    EXPECT_THAT(row.Dic.Values(), ::testing::ElementsAre("a", "b"));
    EXPECT_TRUE(Logged("字典读取错误，不能有相同Key：1:a,2:b,1:c,3:d"));
    EXPECT_TRUE((GetTableTools::GetDicInfos<int, float>("").Empty()));

    // Channels run from 0 to 255 in the text and from 0 to 1 in the colour, and all four are
    // required.
    EXPECT_EQ(ContentTools::FormatStringToColor("255|0|0|255"), (Color{1, 0, 0, 1}));
    EXPECT_ERROR(ContentTools::FormatStringToColor("255|0|0"), "255|0|0不满足颜色格式");
    // ContentTools throws on a wrong number of parts, where the row above only logs it.
    EXPECT_ERROR(ContentTools::FormatStringToVector3("1|2"), "不满足Vector3格式");
    EXPECT_EQ(GetTableTools::GetTypeByString("Long"), typeid(std::int64_t));
    EXPECT_ANY_THROW(GetTableTools::GetTypeByString("banana"));
}

}  // namespace
}  // namespace game
