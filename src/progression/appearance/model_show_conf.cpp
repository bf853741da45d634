/*
 * Reads where a model's asset is and how it stands, from a table row or an asset's fields, and
 * applies that placement to a scene object.
 */
#include "progression/appearance/model_show_conf.h"

#include "foundation/tables/table_loading.h"

namespace game {

REGISTER_ROW(ModelShowConf);
REGISTER_ASSET(ModelShowConfig);

void ModelInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("modelScale", modelScale);
    fields("modelAssetPath", modelAssetPath);
    fields("modelPos", modelPos);
    fields("modelRot", modelRot);
    fields("canmeraPos", canmeraPos);
    fields("canmeraRot", canmeraRot);
}

void ModelInfo::Place(Ref<SceneObject> model) const {
    model->SetLocalScale(Vec3(modelScale));
    model->SetLocalPosition(modelPos);
    model->SetLocalEulerAngles(modelRot);
}

void ModelShowConf::FormatTxtData(const RowData& rowData) {
    modelInfo.name = rowData.Text(0);
    modelInfo.modelScale = rowData.Float(1);
    modelInfo.modelAssetPath = rowData.Text(2);
    modelInfo.modelPos = ParseVector(rowData.Text(3));
    modelInfo.modelRot = ParseVector(rowData.Text(4));
    modelInfo.canmeraPos = ParseVector(rowData.Text(5));
    modelInfo.canmeraRot = ParseVector(rowData.Text(6));
}

Vec3 ModelShowConf::ParseVector(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, ',');
    // Pieces after the third are ignored, so "1,2,3,4" gives (1, 2, 3), while "1,2" gives zero.
    if (pieces.size() < 3) return {};
    try {
        return {ParseFloat(pieces.at(0)), ParseFloat(pieces.at(1)), ParseFloat(pieces.at(2))};
    } catch (const Error&) {
        // One number that cannot be parsed discards the whole vector, so "1,x,3" gives (0, 0, 0),
        // and the row still loads.
        return {};
    }
}

}  // namespace game
