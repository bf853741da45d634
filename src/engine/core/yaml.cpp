/*
 * Loads a document with yaml-cpp and copies its nodes recursively into `Json` values, each stamped
 * with file and line for later error messages. Parser errors are rethrown as `Error` with the same
 * kind of position.
 */
#include <yaml-cpp/yaml.h>

#include <set>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace engine {

/// Turns a YAML document into a tree whose values know their file and line.
class YamlReader {
public:
    explicit YamlReader(std::string_view fileName) {
        static auto& fileNames = *new std::set<std::string>;  // Values point into it for good.
        // A set never moves its elements, so the address stays good as names are added, and a file
        // read again reuses its entry.
        file = &*fileNames.emplace(fileName).first;
    }

    Json Read(const YAML::Node& node) const {
        Json value = node.IsScalar() ? Scalar(node) : node.IsMap() ? Json::Object() : Json();
        value.file = file;
        // Marks count lines from 0.
        value.line = node.Mark().line + 1;
        if (node.IsSequence()) {
            value.Items().reserve(node.size());
            for (const auto& item : node) value.Append(Read(item));
        } else if (node.IsMap()) {
            for (const auto& pair : node) ReadMember(value, pair.first, pair.second);
        }
        return value;
    }

private:
    static Json Scalar(const YAML::Node& node) {
        const std::string& text = node.Scalar();
        // yaml-cpp tags plain scalars "?", so a quoted "true" or "12" stays text.
        const bool unquoted = node.Tag() == "?";
        if (unquoted && (text == "true" || text == "false")) return text == "true";
        if (unquoted && TryParseDouble(text)) return Json::NumberSpelled(text);
        return text;
    }

    void ReadMember(Json& map, const YAML::Node& key, const YAML::Node& node) const {
        Json value = Read(node);
        // The key's line replaces the value's own, which may begin further down. It is set before
        // the check, so a duplicate is reported at its key.
        value.line = key.Mark().line + 1;
        if (map.Has(key.Scalar())) value.Fail(Format("'{0}' is given twice", key.Scalar()));
        map.members.push_back({key.Scalar(), std::move(value)});
    }

    const std::string* file;
};

Json Json::ParseYaml(std::string_view yaml, std::string_view fileName) {
    try {
        return YamlReader(fileName).Read(YAML::Load(std::string(yaml)));
    } catch (const YAML::Exception& error) {
        throw Error(Format("{0}:{1}: {2}", fileName, error.mark.line + 1, error.msg));
    }
}

}  // namespace engine
