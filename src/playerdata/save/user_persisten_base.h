#pragma once

#include "playerdata/save/save_data_manager.h"

namespace game {

/// Base of a feature's saved record, which is stored whole under its own key. Its `Describe` lists what is saved.
class UserPersistenBase : public SharedObject {
public:
    virtual std::string KEY() const { return {}; }
    virtual void Describe(Fields&) {}
    /// The record's own set-up, once after loading.
    virtual void Init() {}

    /// Sets `t` to the record stored under `key`, or else to a new one.
    template <class T>
    static void Init(Shared<T>& t, const std::string& key) {
        const Shared<T> stored = SaveDataManager::GetObject<T>(key);
        t = stored ? stored : MakeShared<T>();
    }

    /// Fills `field` with the stored record of its class or a new one, and then sets that record up.
    template <std::derived_from<UserPersistenBase> T>
    static void LoadInto(Shared<T>& field) {
        field = MakeShared<T>();
        Init(field, field->KEY());
        Shared<UserPersistenBase>(field)->Init();
    }

    /// Stores a record under its key. It reaches the device with the next forced save.
    static void SetData(const Shared<UserPersistenBase>& t) { SaveDataManager::SetObject(t->KEY(), t); }
    /// Stores this record.
    void SetData() { SetData(SharedFrom(this)); }
};

}  // namespace game
