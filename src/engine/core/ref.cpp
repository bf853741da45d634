#include "engine/core/ref.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> serials;  ///< Of the object in each slot; 0 for none.
    std::vector<std::uint32_t> vacant;
    std::uint32_t lastSerial = 0;
};

// Never destroyed: tracked objects with static storage may end after it.
Slots& TheSlots() {
    static auto& slots = *new Slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.serials.size()));
        slots.serials.push_back(0);
        ObjectId::liveSerials = slots.serials.data();
    }
    identity.serial = ++slots.lastSerial;
    identity.slot = slots.vacant.back();
    slots.vacant.pop_back();
    slots.serials[identity.slot] = identity.serial;
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
    if (!identity.IsAlive()) return;
    TheSlots().serials[identity.slot] = 0;
    TheSlots().vacant.push_back(identity.slot);
}

}  // namespace engine
