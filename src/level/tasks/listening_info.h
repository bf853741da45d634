#pragma once

#include "foundation/events/my_event_type.h"
#include "foundation/types/ui_dialog_type.h"

namespace game {

/// An event to wait for. It has no payload, unless it is `UIPanels`, which the other two fields narrow down.
class Listening {
public:
    void Describe(Fields& fields);

    MyEventType eventType{};
    UIDialogType uIDialogType{};
    bool isShow = false;
};

/// The events of a level's listening conditions.
class ListeningInfo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string TaskId;
    std::vector<Shared<Listening>> behaviors;
};

}  // namespace game
