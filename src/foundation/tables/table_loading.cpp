/*
 * Feeds table text to a visitor row by row and words the errors of table loading. The text comes
 * from the caller, from `ResMgr` or from the built-in resources.
 */
#include "foundation/tables/table_loading.h"

#include "foundation/assets/res_mgr.h"
#include "foundation/tables/csv_file_reader.h"

namespace game::tables {

void ForEachRow(std::string_view bytes, const std::string& tableName, const RowVisitor& visit) {
    DataTable table = CsvFileReader::ReadAll(bytes);
    int number = 1;  // The header's.
    for (DataTable::Row& cells : table.rows) {
        ++number;
        try {
            // The table is local to this call, so its cells can be given away.
            visit(std::move(cells));
        } catch (const std::exception& error) {
            // Without a table name the message would begin with a space, which `Trim` removes.
            throw Error(Trim(Format("{0} row {1}: {2}", tableName, number, error.what())));
        }
    }
}

void ForEachRowAt(const std::string& path, const RowVisitor& visit) {
    ForEachRow(ResMgr::LoadTextConf(path), path, visit);
}

std::string ReadResourceTable(const std::string& path) {
    const Shared<TextAsset> table = Assets::LoadResource<TextAsset>(path.ends_with(".txt") ? path : path + ".txt");
    if (!table) throw Error(path + "读取失败！检查路径Resources/" + path);
    return table->text;
}

void ThrowMissingRow(const std::type_info& rowPointer, const std::string& key) {
    // The type is a pointer because `typeid` rejects a class that is only declared; the star is
    // cut from its name here.
    throw Error(Replace(ClassName(rowPointer), "*", "") + "不存在id:" + key + "的数据条目！");
}

}  // namespace game::tables
