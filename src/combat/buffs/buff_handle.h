#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseEntity;
class BuffAble;
class BuffInfo;
class FXHandle;
class TimeManager;

/// What comes with a buff when it is added.
struct BuffWithInfo {
    Ref<BaseEntity> Sender{};
};

/// Base of what a kind of buff keeps for one carrier. The fields that it describes are saved with the run.
class BuffTempData : public SharedObject {
public:
    virtual void Describe(Fields&) {}
};

/// One buff on one carrier.
class BuffHandle : public SharedObject {
public:
    /// Makes it on first use, from `tempDataJson` if there is any. Throws if it is of another class.
    template <std::derived_from<BuffTempData> T>
    Shared<T> GetOrCreateTempData() {
        if (!tempData) AdoptTempData(MakeShared<T>());
        return GetTempData<T>();
    }

    /// Nothing if there is none yet. Throws if it is of another class.
    template <std::derived_from<BuffTempData> T>
    Shared<T> GetTempData() const {
        Shared<T> data = tempData.As<T>();
        if (tempData && !data) throw Error("the temp data of buff " + name + " is of another class");
        return data;
    }

    std::string GetTempDataJson() const;
    /// Has the buff leave its carrier when the current or next hook pass ends.
    void RemoveLate() const;

    std::string name;
    Ref<BuffAble> buffAble;
    Shared<BuffInfo> info;
    Shared<TimeManager> timer;  ///< Only a timed buff has one.
    Shared<BuffTempData> tempData;
    BuffWithInfo withInfo;
    int repeatCount = 1;  ///< Its stacks.
    Shared<FXHandle> onAddFxHanlde;
    std::string tempDataJson;  ///< What `tempData` is restored from.

private:
    friend class BuffAble;

    void AdoptTempData(Shared<BuffTempData> data);

    bool isLeaving = false;  ///< Its remove step is running.
};

/// One carried buff in the resume snapshot.
struct BuffSaveData {
    void Describe(Fields& fields);

    std::string name;
    std::string tempDataJson;
    int repeatCount = 0;
};

/// A carrier's buffs in the resume snapshot.
struct BuffSaveDataList {
    void Describe(Fields& fields);

    std::vector<BuffSaveData> m_saveDataList;
};

}  // namespace game
