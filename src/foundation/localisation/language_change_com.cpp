/*
 * Switches three lists of scene objects so that the list of the current language is active. It
 * does so once at the start and again whenever `LanguageManager` raises its change event, until
 * the component is destroyed.
 */
#include "foundation/localisation/language_change_com.h"

#include "foundation/localisation/language_manager.h"

namespace game {

REGISTER_COMPONENT(LanguageChangeCom);

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

void LanguageChangeCom::Describe(Fields& fields) {
    fields("chinese", chinese);
    fields("chineseTra", chineseTra);
    fields("english", english);
}

void LanguageChangeCom::Start() {
    LanguageManager::Instance().OnLanguageTypeChange += {this, &LanguageChangeCom::Apply};
    Apply();
}

void LanguageChangeCom::OnDestroy() {
    LanguageManager::Instance().OnLanguageTypeChange -= {this, &LanguageChangeCom::Apply};
}

// The lists are set one after another, so an object that is in two of them ends up as the later
// list says.
void LanguageChangeCom::Apply() {
    const LanguageType language = LanguageManager::Instance().CurLanguageType();
    // A value outside the enum, such as the 0 that the manager holds before its first load, leaves
    // the objects as they are.
    if (!Contains(EnumValues<LanguageType>(), language)) return;
    SetAllActive(chinese, language == LanguageType::Chinese);
    SetAllActive(chineseTra, language == LanguageType::ChineseTraditional);
    SetAllActive(english, language == LanguageType::English);
}

}  // namespace game
