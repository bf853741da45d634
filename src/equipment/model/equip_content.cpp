/*
 * Loads the equipment's tables, turning each text into rows and the rows into a table keyed by id.
 */
#include "equipment/model/equip_content.h"

#include "equipment/model/equip_asset.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/tables/csv_file_reader.h"

namespace game {

void EquipContent::LoadData(const Action<>& callBack) {
    equipAsset = ResMgr::LoadAsset<EquipAsset>(EquipAsset::kAddress);
    // The attribute entries must come first, because item rows look them up while they are being
    // parsed.
    DicEquipDataentryConfig = ReadDateTableToDic<EquipDataentryTxt>(equipAsset->dataItemText);
    for (const TextAssetInfo& table : equipAsset->textAssetInfos) {
        DicEquipConfig.Add(table.key, ReadDateTableToDic<EquipTxt>(table.textAsset));
    }
    callBack();
}

void EquipContent::ForEachRow(const Shared<TextAsset>& text, const std::function<void(const RowData&)>& read) {
    try {
        DataTable table = CsvFileReader::ReadAll(text->text);
        // Rows are handed over one at a time, so an exception leaves the earlier ones in the
        // caller's table.
        for (DataTable::Row& cells : table.rows) read(std::move(cells));
    } catch (const std::exception& error) {
        Log::Error(Format("配置读取失败:{0} {1}", text->AssetName(), error.what()));
    }
}

}  // namespace game
