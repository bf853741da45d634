#pragma once

#include "engine/assets/asset.h"
#include "foundation/tables/base_content.h"

namespace game {

/// Where a model comes from and how it is placed. The camera's placement is for previews only.
struct ModelInfo {
    void Describe(Fields& fields);
    /// Gives the model its local scale, position and rotation.
    void Place(Ref<SceneObject> model) const;

    std::string name;
    float modelScale = 1;
    std::string modelAssetPath;
    Vec3 modelPos;
    Vec3 modelRot;
    Vec3 canmeraPos;
    Vec3 canmeraRot;
};

/// A row of the tables of preview models, preview weapons and level weapons.
class ModelShowConf : public BaseContent {
public:
    void FormatTxtData(const RowData& rowData) override;
    /// From "x,y,z"; zero if that is not what it is.
    static Vec3 ParseVector(const std::string& text);

    ModelInfo modelInfo;
};

/// A list of placements as a data asset.
class ModelShowConfig : public Asset {
public:
    void Describe(Fields& fields) override { fields("modelInfos", modelInfos); }

    std::vector<ModelInfo> modelInfos;
};

}  // namespace game
