#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

/// Keeps a few looks of one aspect of its object, listed in the template, and switches between them by index.
class RecordComponent : public Component {
public:
    void Describe(Fields& fields) override { fields("DefaultIndex", DefaultIndex); }

    /// Throws if there is no such state.
    void ReadFromRecord(int index);
    void SetToDefaultRecord() { ReadFromRecord(DefaultIndex); }

    /// The state lists exist from the start, so only a group has anything to do here.
    virtual void InitRecordContent() {}
    /// Takes the present look as that state, or as a new last one if there are too few.
    virtual void Record(int index) = 0;

    int DefaultIndex = 0;
    int CurrentIndex = 0;  ///< The state last applied.

protected:
    virtual void OnReadFromRecord(int index) = 0;
};

/// Switches several records at once, and so a whole widget.
class GroupRecord : public RecordComponent {
public:
    void Describe(Fields& fields) override;
    void InitRecordContent() override { RecordList.clear(); }
    void Record(int index) override;

    std::vector<Ref<RecordComponent>> RecordList;

protected:
    void OnReadFromRecord(int index) override;
};

/// Whether its object is active.
class ObjectActiveRecord : public RecordComponent {
public:
    void Describe(Fields& fields) override;
    void Record(int index) override;

    std::vector<bool> ObjectActives;

protected:
    void OnReadFromRecord(int index) override { Object()->SetActive(ObjectActives.at(index)); }
};

}  // namespace game
