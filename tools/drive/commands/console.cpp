/*
 * Works the debug console by its visible texts: it presses a control, types into it if asked, and
 * answers with the texts that the console then shows. Each step posts input and runs frames,
 * because the next one relies on the game having taken it in.
 */
#include <algorithm>

#include "drive/commands.h"
#include "engine/debug_gui/debug_gui.h"

namespace game::drive {
namespace {

constexpr int kFinger = 1;
constexpr int kSettleFrames = 3;

/// The first control that says `text`, or else the first that starts with it.
Vec2 PointOf(const std::string& text) {
    // The exact pass covers the whole list before any prefix counts, so "Gold" finds "Gold" even
    // when "Gold rush" comes earlier.
    for (const bool exactly : {true, false}) {
        for (const DebugGui::Item& item : DebugGui::Get().Items()) {
            if (item.isControl && (exactly ? item.text == text : item.text.starts_with(text))) return item.box.Center();
        }
    }
    throw Error("the console shows no control " + text);
}

void Press(Session& session, Vec2 point) {
    for (const auto kind : {PointerInput::Kind::Down, PointerInput::Kind::Up}) {
        Input::Post({.kind = kind, .position = point, .pointer = kFinger});
    }
    session.RunFrames(kSettleFrames);
}

/// A field selects its text when it is pressed.
void Retype(Session& session, const std::string& text) {
    // The text goes to whatever field Press has just selected. Frames run before Enter is posted,
    // so that the field has the text when it is confirmed.
    Input::PostText(text);
    session.RunFrames();
    Input::PostKey(Key::Enter, true);
    Input::PostKey(Key::Enter, false);
    session.RunFrames(kSettleFrames);
}

Json Console(Session& session, const Words& words) {
    if (words.Count() > 0) Press(session, PointOf(words.Text(0)));
    if (words.Count() > 1) Retype(session, words.Text(1));
    Json texts = Json::Array();
    // Read after the presses, and not limited to controls, so the answer also shows labels that
    // have changed. With no words the command only lists.
    for (const DebugGui::Item& item : DebugGui::Get().Items()) texts.Append(item.text);
    return Json::Object({{"texts", texts}});
}

AT_STARTUP(AddCommand("console [CONTROL] [TEXT]", Console));

}  // namespace
}  // namespace game::drive
