/*
 * Places windows in the scene under one of several UI cameras, each with a root and one parent
 * object per window type. `Awake` spreads the roots apart and logs gaps in the entries; `SetLayer`
 * later finds an entry by key, picks the parent for the window's type and fits the window to it.
 * The order of the entries matters, as it sets their depth and makes the first one the default.
 */
#include "ui/windows/ui_layer_manager.h"

#include "engine/render/camera.h"
#include "engine/widgets/rect_transform.h"

namespace game {

REGISTER_COMPONENT(UILayerManager);

namespace {

constexpr float kEntrySpacing = 2000;

// Logs and goes on, so that one start reports each of these gaps and not just the first.
void ReportMissingMembers(const UILayerManager::UICameraData& entry, int index) {
    const auto expect = [&](bool present, std::string_view complaint) {
        if (!present) Log::Error(Format("UILayerManager :{0} key : {1} index : {2}", complaint, entry.m_key, index));
    };
    expect(bool(entry.m_camera), "Camera is null! ");
    expect(bool(entry.m_GameUILayerParent), "GameUILayerParent is null!");
    expect(bool(entry.m_FixedLayerParent), "FixedLayerParent is null!");
    expect(bool(entry.m_NormalLayerParent), "NormalLayerParent is null!");
    expect(bool(entry.m_TopbarLayerParent), "TopbarLayerParent is null!");
    expect(bool(entry.m_PopUpLayerParent), "popUpLayerParent is null!");
    expect(bool(entry.m_TipsUILayerParent), "TipsUILayerParent is null!");
}

}  // namespace

void UILayerManager::UICameraData::Describe(Fields& fields) {
    fields("m_key", m_key);
    fields("m_root", m_root);
    fields("m_camera", m_camera);
    fields("m_GameUILayerParent", m_GameUILayerParent);
    fields("m_FixedLayerParent", m_FixedLayerParent);
    fields("m_NormalLayerParent", m_NormalLayerParent);
    fields("m_TopbarLayerParent", m_TopbarLayerParent);
    fields("m_PopUpLayerParent", m_PopUpLayerParent);
    fields("m_TipsUILayerParent", m_TipsUILayerParent);
}

Ref<SceneObject> UILayerManager::UICameraData::LayerParent(UIType type) const {
    switch (type) {
        case UIType::GameUI: return m_GameUILayerParent;
        case UIType::Fixed: return m_FixedLayerParent;
        case UIType::Normal: return m_NormalLayerParent;
        case UIType::TopBar: return m_TopbarLayerParent;
        case UIType::PopUp: return m_PopUpLayerParent;
        case UIType::TipsUI: return m_TipsUILayerParent;
    }
    // `SetLayer` takes a null layer as a reason to leave the window under its present parent.
    return nullptr;
}

void UILayerManager::Describe(Fields& fields) { fields("UICameraList", UICameraList); }

void UILayerManager::Awake() {
    for (int i = 0; i < Count(UICameraList); ++i) {
        // Entry 0 stays at depth 0, entry 1 goes to -2000 and entry 2 to -4000, which keeps the
        // cameras' windows apart.
        UICameraList.at(i).m_root->SetLocalPosition({0, 0, -kEntrySpacing * static_cast<float>(i)});
        ReportMissingMembers(UICameraList.at(i), i);
    }
}

UILayerManager::UICameraData UILayerManager::GetUICameraDataByKey(const std::string& key) const {
    if (key.empty()) {
        if (UICameraList.empty()) throw Error("UICameraList is null ! " + key);
        return UICameraList.front();
    }
    // If two entries share a key, the earlier one wins.
    const auto found = std::ranges::find(UICameraList, key, &UICameraData::m_key);
    if (found == UICameraList.end()) throw Error("Dont Find UILayerData by " + key);
    return *found;
}

void UILayerManager::SetLayer(Ref<UIWindowBase> ui, const std::optional<std::string>& cameraKey) const {
    // A key that is passed wins over the window's own even when it is empty, and then selects the
    // first entry.
    const Ref<SceneObject> layer = GetUICameraDataByKey(cameraKey.value_or(ui->cameraKey)).LayerParent(ui->m_UIType);
    const Ref<SceneObject> window = ui->Object();
    // A null layer or an unchanged parent skips only this step; scale and size are reset in either
    // case.
    if (layer && window->Parent() != layer) window->SetParent(layer);
    window->SetLocalScale(Vec3(1));
    ui->SetSizeDelta(0, 0);
    // `GameUI` windows keep their own anchors, position and place among their siblings.
    if (ui->m_UIType == UIType::GameUI) return;

    const Ref<RectTransform> rectangle = ui->GetRectTransform();
    // Anchors at both corners of the parent, with the size delta of zero set above, make the
    // window exactly as large as its layer.
    rectangle->SetAnchors(Vec2(0), Vec2(1));
    rectangle->SetAnchoredPosition3D(Vec3(0));
    window->SetAsLastSibling();
}

}  // namespace game
