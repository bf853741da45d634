#pragma once

#include "foundation/prelude.h"

namespace game {

/// The one saved record: a text for each key, behind a cache of parsed values. Writes change memory only; the record
/// reaches the device through `FocusSave`. A key is always read and written as one kind, and any other kind throws.
class SaveDataManager {
public:
    /// Throws if the record on the device is damaged. Everything below throws until it has succeeded.
    static void Load();
    static bool IsLoaded();
    static void FocusSave();
    /// Wipes the record and every other device preference.
    static void DeleteAll();
    static bool HasKey(const std::string& key);
    /// The record as `FocusSave` would write it.
    static std::string __GetLogDataString();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static void SetLong(const std::string& key, std::int64_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static bool GetBool(const std::string& key, bool def = false) { return GetInt(key, def ? 1 : 0) == 1; }
    static void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    static std::string GetString(const std::string& key, std::string defaultValue = {});
    static void SetString(const std::string& key, std::string value);

    /// A record with a `Describe`. Every reader of the key gets the same instance.
    template <class T>
    static Shared<T> GetObject(const std::string& key, Shared<T> def = nullptr) {
        const Parser parse = [](const std::string& text) -> Any {
            return text.empty() ? nullptr : FromJson<Shared<T>>(Json::Parse(text));
        };
        return Read(key, parse, def).template Get<Shared<T>>();
    }

    /// Stores the record's text as it is now; later changes to it are saved only by another call.
    template <class T>
    static void SetObject(const std::string& key, const Shared<T>& value) {
        Write(key, value, value ? ToJson(*value).Dump() : "");
    }

private:
    using Parser = Any (*)(const std::string& text);

    static Any Read(const std::string& key, Parser parse, Any defaultValue);
    static void Write(const std::string& key, Any value, std::string text);
    static void SetStringToSource(const std::string& key, std::string text);
};

}  // namespace game
