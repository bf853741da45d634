/*
 * Points at the game as one finger would: it taps and drags controls found by path, holds the
 * joystick, and reports what can be read on the screen. Tap and Drag find their point through
 * Inspection and send it through Touch, which runs frames after every event so that the game meets
 * them one at a time. Other drivers, such as autoplay, call Tap directly.
 */
#include "drive/pointing.h"

#include "drive/commands.h"
#include "engine/platform/input.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/joystick.h"

namespace game::drive {
namespace {

constexpr int kFinger = 1;
constexpr int kDragFrames = 10;
constexpr int kRestFrames = 30;
constexpr float kSmallestLetter = 24;  ///< In reference pixels: what a phone held at arm's length still reads.

void Touch(Session& session, PointerInput::Kind kind, Vec2 position) {
    Input::Post({.kind = kind, .position = position, .pointer = kFinger});
    session.RunFrames();
}

Json TapCommand(Session& session, const Words& words) {
    Tap(session, words.Text(0));
    return nullptr;
}

Json DragCommand(Session& session, const Words& words) {
    // DX and DY are the way from the control's point, not a place on the screen.
    Drag(session, words.Text(0), {words.Float(1), words.Float(2)});
    return nullptr;
}

Json StickCommand(Session& session, const Words& words) {
    // The stick stays held after the command has answered, until another call to Hold changes it.
    Joystick::Hold({words.Float(0), words.Float(1)});
    session.RunFrames();
    return nullptr;
}

Json LookCommand(Session&, const Words&) {
    const Inspection::Sight sight = Inspection::Look(kSmallestLetter);
    return Json::Object({{"texts", ToJson(sight.texts)},
                         {"buttons", ToJson(sight.buttons)},
                         {"overflows", ToJson(sight.overflows)},
                         {"small", ToJson(sight.smallTexts)}});
}

AT_STARTUP(AddCommand("tap PATH", TapCommand));
AT_STARTUP(AddCommand("drag PATH DX DY", DragCommand));
AT_STARTUP(AddCommand("stick X Y", StickCommand));
AT_STARTUP(AddCommand("look", LookCommand));

}  // namespace

void Tap(Session& session, std::string_view path) {
    // Found once, so the finger lifts where it went down even if the control moves or closes in
    // between.
    const Vec2 point = Inspection::PointOf(path);
    Touch(session, PointerInput::Kind::Down, point);
    Touch(session, PointerInput::Kind::Up, point);
}

void Drag(Session& session, std::string_view path, Vec2 way) {
    const Vec2 start = Inspection::PointOf(path);
    Touch(session, PointerInput::Kind::Down, start);
    for (int step = 1; step <= kDragFrames; ++step) {
        // With a way of 100 across, step 3 is at 30 and step 10 at the full 100. The cast keeps
        // the division from rounding down to 0.
        Touch(session, PointerInput::Kind::Move, start + way * (static_cast<float>(step) / kDragFrames));
    }
    // The finger lies still at the end before it lifts, so the release does not follow straight on
    // a movement.
    session.RunFrames(kRestFrames);
    Touch(session, PointerInput::Kind::Up, start + way);
}

}  // namespace game::drive
