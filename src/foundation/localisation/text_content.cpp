/*
 * Writes the text of a key, combined with an optional extra, into a text widget at the start and
 * after each change of language.
 */
#include "foundation/localisation/text_content.h"

#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"

namespace game {

REGISTER_COMPONENT(TextContent);
AT_STARTUP(AddTemplateShorthand("textKey", "TextContent", "id"));

void TextContent::Describe(Fields& fields) {
    fields("id", id);
    fields("add", add);
    fields("isLanId", isLanId);
    fields("_text", _text);
}

void TextContent::Start() {
    // Must come before `Fill`, which uses the widget without a check.
    if (!_text) _text = GetComponent<Text>();
    Fill();
    LanguageManager::Instance().OnLanguageTypeChange += {this, &TextContent::Fill};
}

void TextContent::OnDestroy() { LanguageManager::Instance().OnLanguageTypeChange -= {this, &TextContent::Fill}; }

void TextContent::Fill() {
    const std::string format = Localised(id);
    const std::string extra = isLanId ? Localised(add) : add;
    // With the extra "5", "Level {0}" becomes "Level 5", while "Level " without a mark gets it
    // appended and reads the same.
    _text->SetText(HasText(format, "{0}") ? Format(format, extra) : format + extra);
}

}  // namespace game
