/*
 * Collects pointer, key and text input in one snapshot while the game reads another. The `Post`
 * functions write to `posted` and the queries read `current`, so answers hold still until
 * `BeginFrame` copies one over the other. What happened is then cleared from `posted`, while what
 * is held carries over to the next frame. Both snapshots belong to a system of the engine.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <utility>

#include "engine/platform/system_order.h"
#include "engine/scene/engine.h"

namespace engine::Input {
namespace {

using Kind = PointerInput::Kind;
using KeySet = std::bitset<32>;

// The enumerator's value is its place in a `KeySet`: 16 keys in 32 bits. The set's `[]` checks no
// range, so the enum must not outgrow it.
std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

/// What happened between the starts of two frames, and how things stood at the second.
struct Snapshot {
    std::vector<PointerInput> events;
    KeySet pressed;
    KeySet released;
    std::string text;

    // From here on the fields are state, not events, so `BeginFrame` leaves them in `posted`.
    std::map<int, Vec2> heldPointers;
    Vec2 position{0, 0};
    KeySet held;
};

class InputSystem : public System {
public:
    int Order() const override { return order::kInput; }

    void BeginFrame() override {
        current = posted;
        posted.events.clear();
        posted.pressed.reset();
        posted.released.reset();
        posted.text.clear();
    }

    Snapshot current;
    Snapshot posted;
};

const Snapshot& Current() { return Engine::Get<InputSystem>().current; }
Snapshot& Posted() { return Engine::Get<InputSystem>().posted; }

bool Happened(Kind kind) {
    const std::vector<PointerInput>& events = Current().events;
    return std::any_of(events.begin(), events.end(), [kind](const PointerInput& event) { return event.kind == kind; });
}

// Two keys for one side count once, and opposite sides cancel: A and Left with D give 1 - 1 = 0.
float Axis(Key less, Key alsoLess, Key more, Key alsoMore) {
    return static_cast<float>((IsKeyHeld(more) || IsKeyHeld(alsoMore)) - (IsKeyHeld(less) || IsKeyHeld(alsoLess)));
}

}  // namespace

const std::vector<PointerInput>& PointerEvents() { return Current().events; }
Vec2 PointerPosition() { return Current().position; }
bool IsPointerHeld() { return !Current().heldPointers.empty(); }
bool WasPointerPressed() { return Happened(Kind::Down); }
bool WasPointerReleased() { return Happened(Kind::Up); }

bool IsKeyHeld(Key key) { return Current().held[Bit(key)]; }
bool WasKeyPressed(Key key) { return Current().pressed[Bit(key)]; }
bool WasKeyReleased(Key key) { return Current().released[Bit(key)]; }
const std::string& TypedText() { return Current().text; }

Vec2 DirectionKeys() { return {Axis(Key::A, Key::Left, Key::D, Key::Right), Axis(Key::S, Key::Down, Key::W, Key::Up)}; }

void Post(const PointerInput& event) {
    Snapshot& posted = Posted();
    const bool held = posted.heldPointers.contains(event.pointer);
    if (event.kind == Kind::Up || event.kind == Kind::Cancel) {
        // An end without a press is dropped whole, such as the real Up that follows a Cancel from
        // `ReleaseAll`.
        if (!held) return;
        posted.heldPointers.erase(event.pointer);
    } else if (held || event.kind == Kind::Down) {
        posted.heldPointers[event.pointer] = event.position;
    }
    posted.position = event.position;
    posted.events.push_back(event);
}

void PostKey(Key key, bool held) {
    Snapshot& posted = Posted();
    // A key that repeats while held changes nothing, so it counts as pressed once.
    if (posted.held[Bit(key)] == held) return;
    posted.held[Bit(key)] = held;
    (held ? posted.pressed : posted.released).set(Bit(key));
}

void PostText(std::string_view text) { Posted().text += text; }

void ReleaseAll() {
    Snapshot& posted = Posted();
    // Loops over a copy, because `Post` erases each cancelled pointer from the map.
    for (const auto& [pointer, position] : std::map(posted.heldPointers)) Post({Kind::Cancel, position, pointer});
    posted.released |= std::exchange(posted.held, {});
}

void Advance() { Engine::Get<InputSystem>().BeginFrame(); }

}  // namespace engine::Input
