/*
 * Keeps the saved values in memory as one JSON object and writes the whole of it back to its file.
 * The first use of `Values` reads and checks the file; later reads and changes work on the object
 * in memory. Changes only set `changed`, and `Flush` turns that into a write, unless the store is
 * frozen or a `FlushScope` is open. The outcome of a write goes to the listeners of `onWrite`.
 */
#include "engine/platform/preferences.h"

#include <cerrno>
#include <limits>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/engine.h"

namespace engine::Preferences {
namespace {

// The kind is tested first, so the range is only asked of an integer. 2147483648 is refused, since
// `GetInt` could not return it.
bool IsInt(const Json& value) {
    return value.GetKind() == Json::Kind::Integer && value.AsInt64() >= std::numeric_limits<int>::min() &&
           value.AsInt64() <= std::numeric_limits<int>::max();
}

Json ParseFile(std::string_view bytes) {
    Json values = Json::Parse(bytes);
    if (!values.IsObject()) throw Error("it holds no object");
    for (const auto& [key, value] : values.Members()) {
        if (!value.IsText() && !IsInt(value)) throw Error(Format("'{0}' is neither a text nor a whole number", key));
    }
    return values;
}

Json ReadValues() {
    // Stands outside the `try`, so an error in reading is not reported as damage. Without any
    // bytes the store starts as an empty object.
    const std::optional<std::string> bytes = ReadFile(FilePath());
    try {
        return bytes ? ParseFile(*bytes) : Json::Object();
    } catch (const std::exception& error) {
        throw Error(
            Format("the saved game in {0} is damaged and has been left as it is: {1}", FilePath(), error.what()));
    }
}

/// Every change goes through `Values`, which throws while the file is damaged; so a damaged file is never written.
class Store : public System {
public:
    Json& Values() {
        // Null means not read yet. If reading throws, it stays null, so the next use tries again
        // and throws again.
        if (values.IsNull()) values = ReadValues();
        return values;
    }

    bool changed = false;
    bool frozen = false;
    int openScopes = 0;
    bool flushOwed = false;
    Event<WriteError> onWrite;

private:
    Json values;
};

Store& TheStore() { return Engine::Get<Store>(); }
Json& Values() { return TheStore().Values(); }

WriteError Write() {
    try {
        ReplaceFile(FilePath(), Values().Dump());
        return WriteError::None;
    } catch (const FileError& error) {
        // The disk or its rights, not the game: the player is told, and play goes on.
        Log::Error(std::string("The game could not be saved: ") + error.what());
        return WriteErrorOf(error.code);
    } catch (const std::exception& error) {
        Log::Fault(std::string("The game could not be saved: ") + error.what());
        return WriteError::Other;
    }
}

void Set(std::string_view key, Json value) {
    Json& stored = Values()[key];
    // Storing an equal value leaves `changed` alone and so causes no write.
    if (stored == value) return;
    stored = std::move(value);
    TheStore().changed = true;
}

}  // namespace

void Load() { Values(); }
std::string FilePath() { return Engine::Current().Options().dataDir + "/preferences.json"; }

bool HasKey(std::string_view key) { return Values().Has(key); }

int GetInt(std::string_view key, int fallback) {
    const Json& value = Values().Get(key);
    return value.IsNumber() ? value.AsInt() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Values().Get(key);
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void DeleteKey(std::string_view key) {
    if (!Values().Take(key).IsNull()) TheStore().changed = true;
}

void DeleteAll() {
    // `Values` reads the file first, so even this throws while the file is damaged instead of
    // replacing it.
    Values() = Json::Object();
    TheStore().changed = true;
}

// True can also mean put off: inside a `FlushScope` the write is only noted as owed. A frozen
// store with changes gives false without an attempt.
bool Flush() {
    Store& store = TheStore();
    if (!store.changed) return true;
    if (store.frozen) return false;
    store.flushOwed = store.openScopes > 0;
    if (store.flushOwed) return true;
    const WriteError error = Write();
    // Settled before the listeners run: if one of them changes a value, `changed` is set again and
    // this flush returns false.
    store.changed = error != WriteError::None;
    // A flush may run in a destructor, so nothing that hears of it may throw past here.
    Guard("A listener to the saved game failed", [&] { store.onWrite(error); });
    return !store.changed;
}

Event<WriteError>& OnWrite() { return TheStore().onWrite; }

WriteError WriteErrorOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteError::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS: return WriteError::NoPermission;
        default: return WriteError::Other;
    }
}

bool IsFlushed() { return !TheStore().changed; }
void Freeze() { TheStore().frozen = true; }

FlushScope::FlushScope() { ++TheStore().openScopes; }

FlushScope::~FlushScope() {
    Store& store = TheStore();
    // The count must reach 0 before `Flush` runs, or it would put the write off again. With two
    // nested scopes, the inner one takes it from 2 to 1 and writes nothing.
    if (--store.openScopes == 0 && store.flushOwed) Flush();
}

}  // namespace engine::Preferences
