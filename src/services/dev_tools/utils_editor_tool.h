#pragma once

#include "engine/debug_gui/gui_event.h"
#include "foundation/prelude.h"

namespace engine {
struct RaycastHit;
}

namespace game {

/// Helpers for developers' tools.
class UtilsEditorTool {
public:
    // Tests of the debug interface's present event. Outside a pass there is none, and all are false.
    static bool GetKeyDown(Key keyCode);
    static bool GetMouseDown(int mouseType);
    static bool GetMouseUp(int mouseType);
    /// A press or a drag.
    static bool GetMouse(int mouseType);
    static bool GetInputEventType(GuiEvent::Type type);
    static bool CheckCombinKey(int modifiers, GuiEvent::Type type, Key keyCode);
    static bool CheckCombinKey(int modifiers, GuiEvent::Type type, int mouseType);

    // These need an editor, which the game has not.
    static bool GetMouseRayHitInScene(RaycastHit& hit, float rayDistance, LayerMask layerMask);
    static void ShowBoxMessage(const std::string& /*msg*/, const Action<>& /*yesHandle*/) {}

    /// Replaces a text in the first `count` lines of a file that hold it, and in one at least.
    static void ReplaceCsScriptContext(const std::string& scriptPath, const std::string& oldStr,
                                       const std::string& newStr, int startIndex, int count);
};

}  // namespace game
